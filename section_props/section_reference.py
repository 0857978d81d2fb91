# Independent reference of the section formulas and of the section
# characteristics window, for the expected values of section_calc_test.cpp
# and unit5_test.cpp. Extended precision is emulated with mpmath at a 64-bit
# significand (ln and exp correctly rounded, so fct,m may differ from the
# program's in the last extended bit); reading, showing and rounding come from
# tests/reference/ref.py.
#
#   python3 section_props/section_reference.py
#
# prints the stored doubles of the formula cases and the field texts of the
# window cases.
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the shared reference
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'reference'))
from ref import E, Fault, chk, div, sqrt, store, read, show, rnd  # noqa: E402
import mpmath  # noqa: E402


def ln(x):
    x = E(x)
    if x == 0: raise Fault("Floating point division by zero.")
    if x < 0: raise Fault("Invalid floating point operation.")
    return mpmath.log(x)


# --- formulas, each term in the written order ------------------------------

def Ecs(fck): return chk(4760 * sqrt(fck))
def alphaE(Es, Ecs): return div(Es, Ecs)
def fctm(fck): return chk(mpmath.exp(chk(div(E(2), 3) * ln(fck) + ln(E('0.3')))))

def A_I(bw, h, bf, hf): return E(bw) * h + (E(bf) - bw) * hf
def yi_I(bw, h, bf, hf, A):
    return div((E(h) - hf) * bw * (E(h) - hf) / 2 + E(hf) * bf * (E(h) - E(hf) / 2), A)
def ys_I(bw, h, bf, hf, A):
    return div(E(hf) * hf * (E(bf) - bw) / 2 + E(h) * h * bw / 2, A)
def I_I(bw, h, bf, hf, ys, yi):
    t1 = E(ys) - E(hf) / 2; t2 = E(yi) - E(h) / 2
    return (E(hf) * hf * (E(bf) - bw) * hf / 12 + E(h) * h * bw * h / 12
            + t1 * t1 * (E(bf) - bw) * hf + t2 * t2 * bw * h)
def Mr(alpha, fct, I, yi): return div(E(alpha) * fct * 1000 * I * E('1e-8'), div(yi, 100))

def A_Ih(bw, h, bf, hf, ae, As, Asl, dbl):
    s = E(bw) * h + (E(bf) - bw) * hf + (E(ae) - 1) * As
    if dbl: s = s + (E(ae) - 1) * Asl
    return s
def ys_Ih(bw, h, bf, hf, d, dl, ae, As, Asl, dbl, A):
    s = (E(bf) - bw) * hf * hf / 2 + E(bw) * h * h / 2 + (E(ae) - 1) * As * d
    if dbl: s = s + (E(ae) - 1) * Asl * dl
    return div(s, A)
def yi_Ih(bw, h, bf, hf, d, dl, ae, As, Asl, dbl, A):
    s = (E(h) - hf) * bw * (E(h) - hf) / 2 + E(hf) * bf * (E(h) - E(hf) / 2) + (E(ae) - 1) * As * (E(h) - d)
    if dbl: s = s + (E(ae) - 1) * Asl * (E(h) - dl)
    return div(s, A)
def I_Ih(bw, h, bf, hf, d, dl, ae, As, Asl, dbl, ys):
    t1 = E(ys) - E(hf) / 2; t2 = E(ys) - E(h) / 2; t3 = E(ys) - d
    s = (E(hf) * hf * (E(bf) - bw) * hf / 12 + E(h) * h * bw * h / 12 + t1 * t1 * (E(bf) - bw) * hf
         + t2 * t2 * bw * h + t3 * t3 * (E(ae) - 1) * As)
    if dbl:
        t4 = E(ys) - dl
        s = s + t4 * t4 * (E(ae) - 1) * Asl
    return s

def root(a, b, c):
    return div(sqrt(b * b - 4 * a * c) + (0 - b), 2 * a)
def x_II_written(bw, bf, hf, d, dl, ae, As, Asl):
    a = E(bw) / 2
    b = (E(bf) - bw) * hf + (E(ae) - 1) * Asl + E(ae) * As
    c = (1 - E(ae)) * dl * Asl - E(d) * ae * As - E('0.5') * hf * hf * (E(bf) - bw)
    return root(a, b, c)
def x_II(bw, bf, hf, d, dl, ae, As, Asl):
    x = x_II_written(bw, bf, hf, d, dl, ae, As, Asl)
    if hf != 0 and x <= hf:
        # rectangle of width bf: a = bf/2, no overhang terms
        a = E(bf) / 2
        b = (E(ae) - 1) * Asl + E(ae) * As
        c = (1 - E(ae)) * dl * Asl - E(d) * ae * As
        x = root(a, b, c)
    return x
def A_II(bw, x, ae, As, Asl, dbl):
    s = E(bw) * x + E(As) * ae
    if dbl: s = s + (E(ae) - 1) * Asl
    return s
def yi_II(h, x): return E(h) - x
def I_II(x, bw, bf, hf, d, dl, ae, As, Asl):
    x = E(x); t1 = x - dl; t2 = x - d
    if hf != 0 and x > hf:
        t = x - E(hf) / 2
        return (x * x * (E(bw) * x) / 3 + (t * t * (E(bf) - bw) * hf + E(hf) * hf * hf / 12 * (E(bf) - bw))
                + t1 * t1 * (E(ae) - 1) * Asl + t2 * t2 * ae * As)
    return x * x * (E(bf) * x) / 3 + t1 * t1 * (E(ae) - 1) * Asl + t2 * t2 * ae * As


# --- the window -------------------------------------------------------------

class Window:
    """Unit values (shared across openings) plus one window's field texts."""
    TABLE = ['edtA1', 'edtA2', 'edtA3', 'edtYS1', 'edtYS2', 'edtYS3',
             'edtYI1', 'edtYI2', 'edtYI3', 'edtI1', 'edtI2', 'edtI3']
    NAMES = ['bw', 'h', 'bf', 'hf', 'd', 'dl', 'As', 'Asl', 'fck', 'Es', 'Ecs', 'ae', 'fct', 'Mr',
             'alpha', 'x', 'III', 'A', 'ys', 'yi', 'I', 'Ah', 'ysh', 'yih', 'Ih', 'A2', 'yi2']

    def __init__(self):
        self.u = {n: 0.0 for n in self.NAMES}
        self.section = 0; self.steel = 0
        self.fields = {}
        self.message = None

    def set(self, name, v): self.u[name] = store(v)

    def combo2(self, text):
        if text == 'Seção Retangular':
            self.section = 1; self.u['alpha'] = 1.5; self.u['hf'] = 0.0; self.u['bf'] = 0.0
        if text == 'Seção Tê':
            self.section = 2; self.u['alpha'] = 1.2

    def combo1(self, text):
        if text == 'Simples': self.steel = 1
        if text == 'Dupla': self.steel = 2

    def run(self, step):
        self.message = None
        try:
            step()
        except Fault as f:
            self.message = str(f)

    def rounded(self, name, field):
        # in place: p, then n, then n/100, each stored
        self.set(name, E(self.u[name]) * 100)
        p = self.u[name]
        if abs(p) >= 2 ** 63: raise Fault("Invalid floating point operation.")
        self.u[name] = float(round(p))
        self.set(name, E(self.u[name]) / 100)
        self.fields[field] = show(self.u[name])

    def reading(self, t):
        u = self.u
        for f in self.TABLE: self.fields[f] = ' '
        def num(field): return read(t.get(field, ''))
        self.set('bw', num('edtbw')); self.set('h', num('edth'))
        if self.section == 1: u['bf'] = u['bw']; u['hf'] = 0.0
        if self.section == 2: self.set('bf', num('edtbf')); self.set('hf', num('edthf'))
        if self.steel == 1: self.set('As', num('edtAS')); u['Asl'] = 0.0
        if self.steel == 2: self.set('As', num('edtAS')); self.set('Asl', num('edtASLINHA'))
        for n, f in (('Es', 'edtes'), ('fck', 'edtfck'), ('d', 'edtd'), ('dl', 'edtdlinha')):
            self.set(n, num(f))
        self.set('Ecs', Ecs(u['fck'])); self.set('ae', alphaE(u['Es'], u['Ecs']))
        for n in ('bw', 'h', 'hf', 'bf', 'd', 'dl'): self.set(n, E(u[n]) * 100)
        if u['hf'] == 0: u['bf'] = u['bw']
        g = (u['bw'], u['bf'], u['hf'], u['d'], u['dl'], u['ae'], u['As'], u['Asl'])
        self.set('x', x_II(*g))
        self.set('III', I_II(u['x'], *g))
        self.btnA = True
        self.set('fct', fctm(u['fck']))
        s = (u['bw'], u['h'], u['bf'], u['hf'])
        self.set('A', A_I(*s)); self.set('yi', yi_I(*s, u['A'])); self.set('ys', ys_I(*s, u['A']))
        self.set('I', I_I(*s, u['ys'], u['yi']))
        self.set('Mr', Mr(u['alpha'], u['fct'], u['I'], u['yi']))
        self.rounded('Mr', 'edtmr')

    def steelargs(self):
        u = self.u
        return (u['bw'], u['h'], u['bf'], u['hf'], u['d'], u['dl'], u['ae'], u['As'], u['Asl'], self.steel == 2)

    def rowA(self):
        u = self.u; s = (u['bw'], u['h'], u['bf'], u['hf'])
        self.set('A', A_I(*s))
        self.set('Ah', A_Ih(*s, u['ae'], u['As'], u['Asl'], self.steel == 2))
        self.set('A2', A_II(u['bw'], u['x'], u['ae'], u['As'], u['Asl'], self.steel == 2))
        self.rounded('A', 'edtA1'); self.rounded('Ah', 'edtA2'); self.rounded('A2', 'edtA3')

    def rowYS(self):
        u = self.u; s = (u['bw'], u['h'], u['bf'], u['hf'])
        self.set('ys', ys_I(*s, u['A']))
        self.set('ysh', ys_Ih(*self.steelargs(), u['Ah']))
        self.rounded('ys', 'edtYS1'); self.rounded('ysh', 'edtYS2'); self.rounded('x', 'edtYS3')

    def rowYI(self):
        u = self.u; s = (u['bw'], u['h'], u['bf'], u['hf'])
        self.set('yi', yi_I(*s, u['A']))
        self.set('yih', yi_Ih(*self.steelargs(), u['Ah']))
        self.set('yi2', yi_II(u['h'], u['x']))
        self.rounded('yi', 'edtYI1'); self.rounded('yih', 'edtYI2'); self.rounded('yi2', 'edtYI3')

    def rowI(self):
        u = self.u; s = (u['bw'], u['h'], u['bf'], u['hf'])
        self.set('I', I_I(*s, u['ys'], u['yi']))
        self.set('Ih', I_Ih(*self.steelargs(), u['ysh']))
        self.rounded('I', 'edtI1'); self.rounded('Ih', 'edtI2'); self.rounded('III', 'edtI3')


# --- the cases of the tests -------------------------------------------------

FORMULA_CASES = [
    # name, bw, h, bf, hf, d, d', As, As', fck, Es, double, alpha
    ('rect_simple', 20, 50, 20, 0, 45, 5, 10, 0, 25, 210000, False, 1.5),
    ('rect_double', 20, 50, 20, 0, 45, 5, 10, 3, 25, 210000, True, 1.5),
    ('rect_AsLinha_simple', 20, 50, 20, 0, 45, 5, 10, 3, 25, 210000, False, 1.5),
    ('tee_below_flange', 20, 60, 80, 10, 55, 5, 12, 0, 30, 210000, False, 1.2),
    ('tee_within_flange', 20, 60, 100, 15, 55, 5, 5, 0, 30, 210000, False, 1.2),
    ('tee_double', 25, 70, 90, 8, 64, 4.5, 18, 6, 35, 200000, True, 1.2),
    ('tee_double_within_flange', 18, 45, 120, 12, 40.5, 4, 4.2, 2.5, 22, 205000, True, 1.2),
]


def r17(x): return repr(float(x))


def formula_rows():
    for (name, bw, h, bf, hf, d, dl, As, Asl, fck, Es, dbl, alpha) in FORMULA_CASES:
        ecs = store(Ecs(fck)); ae = store(alphaE(Es, ecs)); fct = store(fctm(fck))
        A = store(A_I(bw, h, bf, hf)); yi = store(yi_I(bw, h, bf, hf, A)); ys = store(ys_I(bw, h, bf, hf, A))
        I = store(I_I(bw, h, bf, hf, ys, yi)); mr = store(Mr(alpha, fct, I, yi))
        st = (bw, h, bf, hf, d, dl, ae, As, Asl, dbl)
        Ah = store(A_Ih(bw, h, bf, hf, ae, As, Asl, dbl)); ysh = store(ys_Ih(*st, Ah))
        yih = store(yi_Ih(*st, Ah)); Ih = store(I_Ih(*st, ysh))
        g = (bw, bf, hf, d, dl, ae, As, Asl)
        xw = store(x_II_written(*g)); x = store(x_II(*g)); A2 = store(A_II(bw, x, ae, As, Asl, dbl))
        yi2 = store(yi_II(h, x)); I2 = store(I_II(x, *g))
        vals = [ecs, ae, fct, A, yi, ys, I, mr, Ah, ysh, yih, Ih, xw, x, A2, yi2, I2]
        print('  // %s' % name)
        print('  {' + ', '.join(r17(v) for v in vals) + '},')


def m(x): return ('%.4f' % x).rstrip('0').rstrip('.').replace('.', ',')


def window_rows():
    cases = [
        # name, section, steel, bw, h, bf, hf, d, d', As, As', fck, Es
        ('rect_20x60_simple', 'Seção Retangular', 'Simples', '0,2', '0,6', '', '', '0,55', '0,05', '10', '', '27', '210000'),
        ('rect_20x60_double', 'Seção Retangular', 'Dupla', '0,2', '0,6', '', '', '0,55', '0,05', '10', '3', '27', '210000'),
        ('rect_20x50_simple', 'Seção Retangular', 'Simples', '0,2', '0,5', '', '', '0,45', '0,05', '10', '', '25', '210000'),
        ('rect_20x50_double', 'Seção Retangular', 'Dupla', '0,2', '0,5', '', '', '0,45', '0,05', '10', '3', '25', '210000'),
        ('tee_below_flange', 'Seção Tê', 'Simples', '0,2', '0,6', '0,8', '0,1', '0,55', '0,05', '12', '', '30', '210000'),
        ('tee_within_flange', 'Seção Tê', 'Simples', '0,2', '0,6', '1', '0,15', '0,55', '0,05', '5', '', '30', '210000'),
        ('tee_double', 'Seção Tê', 'Dupla', '0,25', '0,7', '0,9', '0,08', '0,64', '0,045', '18', '6', '35', '200000'),
        ('tee_hf_zero', 'Seção Tê', 'Simples', '0,2', '0,6', '0,8', '0', '0,55', '0,05', '10', '', '27', '210000'),
    ]
    for (name, sec, steel, bw, h, bf, hf, d, dl, As, Asl, fck, Es) in cases:
        w = Window(); w.combo2(sec); w.combo1(steel)
        t = {'edtbw': bw, 'edth': h, 'edtbf': bf, 'edthf': hf, 'edtd': d, 'edtdlinha': dl,
             'edtAS': As, 'edtASLINHA': Asl, 'edtfck': fck, 'edtes': Es}
        w.run(lambda: w.reading(t))
        assert w.message is None, w.message
        for step in (w.rowA, w.rowYS, w.rowYI, w.rowI):
            w.run(step); assert w.message is None
        f = w.fields
        print('  // %s: unrounded x_II %s cm' % (name, r17(w.u['x'])))
        print('  {"%s", "%s", {%s}},' % (name, f['edtmr'], ', '.join('"%s"' % f[k] for k in Window.TABLE)))


def chain_rows():
    # a full sequence, then a new reading of another section, pressed out of order
    w = Window(); w.combo2('Seção Retangular'); w.combo1('Simples')
    t = {'edtbw': '0,2', 'edth': '0,5', 'edtd': '0,45', 'edtdlinha': '0,05', 'edtAS': '10',
         'edtfck': '25', 'edtes': '210000'}
    w.run(lambda: w.reading(t))
    for step in (w.rowA, w.rowYS, w.rowYI, w.rowI): w.run(step)
    t2 = dict(t, edtbw='0,3', edth='0,7', edtd='0,65', edtAS='16')
    w.run(lambda: w.reading(t2))
    print('new reading Mr', w.fields['edtmr'])
    for label, step in (('YS', w.rowYS), ('I', w.rowI), ('YI', w.rowYI), ('A', w.rowA),
                        ('YS again', w.rowYS), ('YI again', w.rowYI), ('I again', w.rowI)):
        w.run(step)
        print(label, w.message, {k: w.fields[k] for k in Window.TABLE})


if __name__ == '__main__':
    formula_rows()
    window_rows()
    chain_rows()
