import sys
sys.path.insert(0, __import__('os').path.dirname(__file__))
from ref import *

def rect(inp, xilim, g1, g2, gq, prev=None):
    """inp: dict of field texts. Returns dict of field texts written (or raises)."""
    out = {}
    msgs = []
    try:
        bw = store(read(inp['edtBw'])); d = store(read(inp['edtD'])); h = store(read(inp['edtH']))
        Mg1 = store(read(inp['edtmg1'])); Mg2 = store(read(inp['edtmg2'])); Mq = store(read(inp['edtmq']))
        fck = store(read(inp['edtFCK'])); gc = store(read(inp['edtGAMAC'])); gs = store(read(inp['edtGAMAS']))
        fyk = 50.0
        Md = store(chk(chk(E(Mg1) * g1 + E(Mg2) * g2) + E(Mq) * gq))
        c17 = E(17) / 21; c99 = E(99) / 238
        KMDlim = store(c17 * xilim * (1 - c99 * xilim))
        Mdmax = store(E(d) * d * (div(E('0.85') * KMDlim * fck * 1000, gc) * bw))
        dmin = store(sqrt(div(Md, div(E(bw) * KMDlim * E('0.85') * fck * 1000, gc))))
        dmin = r2(dmin); Mdmax = r2(Mdmax)
        out['edtMDMAX'] = show(Mdmax); out['edtDMIN'] = show(dmin)
        if E(Md) > E(Mdmax):
            out['edtNOTA'] = "Domínio 4: aumente d e h, ou dimensione para armadura dupla"
            out['edtMD2'] = show(Md)
            out['domain4'] = True
        else:
            KMD = store(div(Md, E(d) * d * (div(E('0.85') * fck * 1000, gc) * bw)))
            t1 = E('0.1041667'); t2 = E('0.1872428')
            if 0 <= KMD <= t1: dom = '2a'; lo, hi = 0.0, 1.0 / 6
            elif t1 < KMD < t2: dom = '2b'; lo, hi = 1.0 / 6, 7.0 / 27
            elif t2 <= KMD <= KMDlim: dom = '3'; lo, hi = 7.0 / 27, xilim
            else: dom = 'gap'
            def KZ(x):
                x = E(x)
                if dom == '2a': return div(12 - 9 * x * (4 - x), (3 - 8 * x) * 4)
                if dom == '2b': return div(342 * x - 171 * x * x - 21, (16 * x - 1) * 20)
                return 1 - c99 * x
            def KMDf(x):
                x = E(x)
                if dom == '2a': return div(5 * x * x * (3 - 8 * x), (1 - x) ** 2 * 3) * KZ(x)
                if dom == '2b': return KZ(x) * div(16 * x - 1, 15)
                return c17 * x * (1 - c99 * x)
            if dom == 'gap':
                dom = '3'; xi = xilim
            else:
                xi = 0.0; calc = 0.0; err = store(E(KMD) - calc)
                while E(err) > E('0.0000001'):
                    xi = store((E(lo) + hi) / 2)
                    calc = store(KMDf(xi))
                    if E(calc) >= E(KMD): hi = xi
                    else: lo = xi
                    err = store(abs(E(KMD) - calc))
            out['edtNOTA'] = {'2a': "Sub-domínio 2a", '2b': "Sub-domínio 2b", '3': "Domínio 3"}[dom]
            KZv = store(KZ(xi))
            As = store(div(Md, div(E(KZv) * d * fyk, gs)))
            KX = xi
            if dom == '3':
                ec = store(E('0.0035')); es = store(div((1 - E(KX)) * ec, KX))
            else:
                es = store(E('0.01')); ec = store(div(E('0.01') * KX, 1 - E(KX)))
            es = store(E(es) * 1000); ec = store(E(ec) * 1000)
            es = r2(es); ec = r2(ec)
            out['edtEPSONC'] = show(ec); out['edtEPSONS'] = show(es)
            KX = r3(KX); KZv = r3(KZv); As = r2(As)
            out['edtKX'] = show(KX); out['edtKZ'] = show(KZv); out['edtASSIMPLES'] = show(As)
            x = r3(store(E(KX) * d)); z = r3(store(E(KZv) * d))
            out['edtx'] = show(x); out['edtz'] = show(z)
        Md = r2(Md)
        out['edtMD'] = show(Md)
        out['_state'] = dict(Md=Md, Mdmax=Mdmax, d=d, gs=gs, xilim=xilim)
    except Fault as f:
        msgs.append(str(f))
    return out, msgs

def rect2(st, dltext):
    out = {}; msgs = []
    try:
        dl = store(read(dltext))
        Md, Mdmax, d, gs, xilim = st['Md'], st['Mdmax'], st['d'], st['gs'], st['xilim']
        fyk = 50.0
        dM = store(E(Md) - Mdmax)
        KZlim = store(1 - E(99) / 238 * xilim)
        As = store(div(Mdmax, div(E(KZlim) * d * fyk, gs)) + div(dM, div((E(d) - dl) * fyk, gs)))
        eps = store(div(E('0.0035') * (E(xilim) * d - dl), E(xilim) * d))
        sig = store(E(21000) * eps) if E(eps) < E('0.00207') else fyk
        Asl = store(div(dM, div((E(d) - dl) * sig, gs)))
        out['edtASLINHA'] = show(Asl); out['edtASDUPLA'] = show(As)
    except Fault as f:
        msgs.append(str(f))
    return out, msgs
