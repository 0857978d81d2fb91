import sys
sys.path.insert(0, __import__('os').path.dirname(__file__))
from ref import *

def tee(inp, sign, KXLIM):
    out = {}; msgs = []; vis = {}
    try:
        bw = store(read(inp['edtBw'])); bf = store(read(inp['edtBf'])); hf = store(read(inp['edtHf']))
        d = store(read(inp['edtD'])); Md = store(read(inp['edtMD'])); fck = store(read(inp['edtFCK']))
        gc = store(read(inp['edtGAMAC'])); gs = store(read(inp['edtGAMAS']))
        fyk = 50.0
        vis['Memo1'] = True
        def fcd(): return div(E(1000) * fck, gc)
        def fyd(): return div(fyk, gs)
        def kx_of(KMD):
            D = store(E('0.68') * E('0.68') - E('1.088') * KMD)
            return store(div(E('0.68') - sqrt(D), E('0.544')))
        def note3(KX):
            if E(KX) < E('0.259'): out['edtNOTA3'] = "Domínio 2"
            elif E(KX) > E('0.259'): out['edtNOTA3'] = "Domínio 3"
        def results(KX, KZ, As):
            KX = r3(KX); KZ = r3(KZ); As = r2(As)
            out['edtASSIMPLES'] = show(As); out['edtKX'] = show(KX); out['edtKZ'] = show(KZ)
        def toosmall():
            out['edtNOTA2'] = 'Aumente o "d" ou dimensione para armadura dupla'
            vis.update(GroupBox1=True, edtNOTA3=False, Memo1=False, Panel3=False)
        if sign == 1:
            vis.update(edtNOTA3=True, Panel3=True, GroupBox1=False)
            out['edtNOTA1'] = "Calculado para Md positivo"
            KMD = store(div(Md, E(d) * d * bf * fcd()))
            KX = kx_of(KMD)
            x = store(E(KX) * d)
            if div(hf, E('0.8')) >= E(x):
                out['edtNOTA2'] = "Seção Retangular, y < Hf, y = 0.8x"
                # the flange rectangle is held to the x/d limit (0.6283 when none chosen)
                if E(KX) > E(KXLIM if KXLIM != 0 else 0.6283):
                    toosmall()
                    return out, msgs, vis
                note3(KX)
                KZ = store(1 - E('0.4') * KX)
                As = store(div(Md, E(KZ) * d * fyd()))
                results(KX, KZ, As)
            else:
                out['edtNOTA2'] = "Seção Tê, y > Hf, y = 0.8x"
                Mlim = store(E(d) * d * bw * fcd() * E('0.68') * KXLIM * (1 - E('0.4') * KXLIM))
                Mf = store(fcd() * E('0.85') * hf * (E(bf) - bw) * (E(d) - div(hf, 2)))
                Mw = store(E(Md) - Mf)
                if E(Mw) > E(Mlim):
                    toosmall()
                else:
                    KMD = store(div(Mw, E(d) * d * bw * fcd()))
                    KX = kx_of(KMD)
                    note3(KX)
                    KZ = store(1 - E('0.4') * KX)
                    As = store(div(Mw, E(KZ) * d * fyd()) + div(Mf, (E(d) - div(hf, 2)) * fyd()))
                    results(KX, KZ, As)
        elif sign == 2:
            vis.update(edtNOTA3=True, Panel3=True, GroupBox1=False)
            out['edtNOTA1'] = "Calculado para Md negativo"; out['edtNOTA2'] = "Seção Retangular"
            dmin = store(sqrt(div(Md, (E('0.68') * KXLIM - E('0.272') * (E(KXLIM) * KXLIM)) * bw * fcd())))
            if E(d) < E(dmin):
                toosmall()
            else:
                KMD = store(div(Md, E(d) * d * bw * fcd()))
                KX = kx_of(KMD)
                note3(KX)
                KZ = store(1 - E('0.4') * KX)
                As = store(div(Md, E(KZ) * d * fyd()))
                results(KX, KZ, As)
    except Fault as f:
        msgs.append(str(f))
    return out, msgs, vis

def tee2(inp, KXLIM):
    out = {}; msgs = []
    try:
        bw = store(read(inp['edtBw'])); bf = store(read(inp['edtBf'])); hf = store(read(inp['edtHf']))
        d = store(read(inp['edtD'])); Md = store(read(inp['edtMD'])); fck = store(read(inp['edtFCK']))
        gc = store(read(inp['edtGAMAC'])); gs = store(read(inp['edtGAMAS']))
        fyk = 50.0
        dl = store(read(inp['edtDLINHA']))
        fcd = div(E(1000) * fck, gc)
        Mlim = store(E(d) * d * bw * fcd * E('0.68') * KXLIM * (1 - E('0.4') * KXLIM))
        fyd = div(fyk, gs)
        As = store(div(Mlim, (1 - E('0.4') * KXLIM) * d * fyd) + div(E(Md) - Mlim, (E(d) - dl) * fyd))
        eps = store(div((E(KXLIM) * d - dl) * E('0.0035'), E(KXLIM) * d))
        sig = store(E(21000) * eps) if E(eps) < E('0.00207') else fyk
        Asl = store(div(E(Md) - Mlim, div((E(d) - dl) * sig, gs)))
        Asl = r3(Asl)
        out['edtASLINHA'] = show(Asl); out['edtASDUPLA'] = show(As)
    except Fault as f:
        msgs.append(str(f))
    return out, msgs
