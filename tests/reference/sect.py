# Independent reference of the section formulas (gross, homogenised and
# cracked section, cracking moment) and of the section characteristics
# window TForm5, for cross-checking.
#
# Units of the formulas: lengths cm, areas cm², second moments cm⁴, fck and
# Es in MPa, moments kN·m. Every function returns the value as it is stored
# (a double); the arithmetic in between is 64-bit-significand extended.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ref import Fault, E, div, sqrt, store, read, show, r2, mpmath
from formmodel import FormModel

# The quadratic's coefficients a, b and c of the Stage II depth are not kept
# in variables: they stay extended inside the one expression of the root.
# Set to True to round each of them to double first.
COEF_STORED = False

ZERO_DIV = "Floating point division by zero."
INVALID = "Invalid floating point operation."


def _coef(x):
    return E(store(x)) if COEF_STORED else x


# Material constants

def ecs(fck):
    """M1: secant modulus, MPa."""
    return store(E(4760) * sqrt(fck))


def alpha_e(Es, Ecs):
    """M2: modular ratio."""
    return store(div(Es, Ecs))


def _ln(x):
    x = E(x)
    if x == 0: raise Fault(ZERO_DIV)
    if x < 0: raise Fault(INVALID)
    return mpmath.log(x)


def fctm(fck):
    """M3: mean tensile strength, MPa, as exp((2/3) ln fck + ln 0.3)."""
    return store(mpmath.exp(div(2, 3) * _ln(fck) + _ln(E('0.3'))))


# Gross section, Stage I

def g1(bw, h, bf, hf):
    return store(E(bw) * h + (E(bf) - bw) * hf)


def g2(bw, h, bf, hf, A_I):
    """yi_I: centroid height above the bottom face."""
    n = (E(h) - hf) * bw * (E(h) - hf) / 2 + E(hf) * bf * (E(h) - E(hf) / 2)
    return store(div(n, A_I))


def g3(bw, h, bf, hf, A_I):
    """ys_I: centroid depth below the top face."""
    n = E(hf) * hf * (E(bf) - bw) / 2 + E(h) * h * bw / 2
    return store(div(n, A_I))


def g4(bw, h, bf, hf, ys_I, yi_I):
    return store(E(hf) * hf * (E(bf) - bw) * hf / 12 + E(h) * h * bw * h / 12
                 + (E(ys_I) - E(hf) / 2) ** 2 * (E(bf) - bw) * hf
                 + (E(yi_I) - E(h) / 2) ** 2 * bw * h)


def r1(alpha, fct, I_I, yi_I):
    """Cracking moment, kN·m (unrounded)."""
    return store(div(E(alpha) * fct * 1000 * I_I * E('1e-8'), E(yi_I) / 100))


# Homogenised section, Stage I; dbl: reinforcement kind 2

def h1(bw, h, bf, hf, ae, As, Asl, dbl):
    v = E(bw) * h + (E(bf) - bw) * hf + (E(ae) - 1) * As
    if dbl: v = v + (E(ae) - 1) * Asl
    return store(v)


def h2(bw, h, bf, hf, d, dl, ae, As, Asl, dbl, A_Ih):
    n = (E(bf) - bw) * hf * hf / 2 + E(bw) * h * h / 2 + (E(ae) - 1) * As * d
    if dbl: n = n + (E(ae) - 1) * Asl * dl
    return store(div(n, A_Ih))


def h3(bw, h, bf, hf, d, dl, ae, As, Asl, dbl, A_Ih):
    n = ((E(h) - hf) * bw * (E(h) - hf) / 2 + E(hf) * bf * (E(h) - E(hf) / 2)
         + (E(ae) - 1) * As * (E(h) - d))
    if dbl: n = n + (E(ae) - 1) * Asl * (E(h) - dl)
    return store(div(n, A_Ih))


def h3_flange_in_tension(bw, h, bf, hf, d, dl, ae, As, Asl, dbl, A_Ih):
    """A T under a negative moment, its flange in tension: the homogenised
    centroid's height above the bottom face, which is the compressed one;
    the tension steel at the height d, the compression steel at d'."""
    n = ((E(h) - hf) * bw * (E(h) - hf) / 2 + E(hf) * bf * (E(h) - E(hf) / 2)
         + (E(ae) - 1) * As * d)
    if dbl: n = n + (E(ae) - 1) * Asl * dl
    return store(div(n, A_Ih))


def h4(bw, h, bf, hf, d, dl, ae, As, Asl, dbl, ys_Ih):
    v = (E(hf) * hf * (E(bf) - bw) * hf / 12 + E(h) * h * bw * h / 12
         + (E(ys_Ih) - E(hf) / 2) ** 2 * (E(bf) - bw) * hf
         + (E(ys_Ih) - E(h) / 2) ** 2 * bw * h
         + (E(ys_Ih) - d) ** 2 * (E(ae) - 1) * As)
    if dbl: v = v + (E(ys_Ih) - dl) ** 2 * (E(ae) - 1) * Asl
    return store(v)


# Cracked section, Stage II

def _root(a, b, c):
    a = _coef(a); b = _coef(b); c = _coef(c)
    return store(div(sqrt(b * b - 4 * a * c) + (0 - b), 2 * a))


def s1_plain(bw, bf, hf, d, dl, ae, As, Asl):
    """The closed form as written: the whole overhang counted as compressed."""
    a = E(bw) / 2
    b = (E(bf) - bw) * hf + (E(ae) - 1) * Asl + E(ae) * As
    c = (1 - E(ae)) * dl * Asl - E(d) * ae * As - E('0.5') * hf * hf * (E(bf) - bw)
    return _root(a, b, c)


def s1(bw, bf, hf, d, dl, ae, As, Asl):
    """x_II. A T section whose root lies within the flange is a rectangle of
    width bf: its root is taken from the same form without the overhang."""
    x = s1_plain(bw, bf, hf, d, dl, ae, As, Asl)
    if hf != 0 and x <= hf:
        a = E(bf) / 2
        b = (E(ae) - 1) * Asl + E(ae) * As
        c = (1 - E(ae)) * dl * Asl - E(d) * ae * As
        x = _root(a, b, c)
    return x


def s2(bw, x, ae, As, Asl, dbl):
    v = E(bw) * x + E(As) * ae
    if dbl: v = v + (E(ae) - 1) * Asl
    return store(v)


def s3(h, x):
    return store(E(h) - x)


def s4(bw, bf, hf, d, dl, ae, As, Asl, x):
    if hf != 0 and x > hf:
        v = (E(x) ** 2 * (E(bw) * x) / 3
             + ((E(x) - E(hf) / 2) ** 2 * (E(bf) - bw) * hf + E(hf) * hf * hf / 12 * (E(bf) - bw))
             + (E(x) - dl) ** 2 * (E(ae) - 1) * Asl + (E(x) - d) ** 2 * ae * As)
    else:
        v = (E(x) ** 2 * (E(bf) * x) / 3
             + (E(x) - dl) ** 2 * (E(ae) - 1) * Asl + (E(x) - d) ** 2 * ae * As)
    return store(v)


# The values of the window's unit: zero at program start, kept for the run.
UNIT_VARS = ('alpha bw h bf hf d dl As Asl fck Es Ecs ae fct Mr xII III '
             'AI ysI yiI II AIh ysIh yiIh IIh AII yiII').split()


class Unit5:
    def __init__(self):
        self.v = {k: 0.0 for k in UNIT_VARS}
        self.v['sk'] = 0   # section kind: 1 rectangle, 2 T
        self.v['rk'] = 0   # reinforcement kind: 1 simple, 2 double


TABLE = ('edtA1', 'edtA2', 'edtA3', 'edtYS1', 'edtYS2', 'edtYS3',
         'edtYI1', 'edtYI2', 'edtYI3', 'edtI1', 'edtI2', 'edtI3')
ROWS = ('btnA', 'btnYS', 'btnYI', 'btnI')
COMMON_DIMS = ('Label1', 'Label2', 'Label3', 'Label8', 'edtbw', 'edth', 'edtd', 'edtdlinha')
FLANGE = ('Label18', 'Label19', 'edtbf', 'edthf')
RECT_ITEM = "Seção Retangular"
TEE_ITEM = "Seção Tê"


class Form5(FormModel):
    CLASS = 'TForm5'
    EDITS = ('edtbw', 'edth', 'edtd', 'edtdlinha', 'edtbf', 'edthf', 'edtfck', 'edtes',
             'edtgamac', 'edtAS', 'edtASLINHA', 'edtmr') + TABLE
    COMBOS = {'ComboBox2': ("Tipo de seção", (RECT_ITEM, TEE_ITEM), 'ComboBox2Change'),
              'ComboBox1': ("Armadura", ("Simples", "Dupla"), 'ComboBox1Change')}
    BUTTONS = {'Button1': 'Button1Click', 'btnA': 'btnAClick', 'btnYS': 'btnYSClick',
               'btnYI': 'btnYIClick', 'btnI': 'btnIClick'}
    MEMOS = {}
    HIDDEN = COMMON_DIMS + FLANGE + ('Label7', 'edtAS', 'Label5', 'edtASLINHA',
                                     'Image1', 'Image2', 'Panel4', 'Panel5')
    PARENT = dict([(n, 'Panel1') for n in ('ComboBox2',) + COMMON_DIMS + FLANGE]
                  + [(n, 'Panel3') for n in ('Label4', 'edtfck', 'Label6', 'edtes', 'edtgamac',
                                             'ComboBox1', 'Label7', 'edtAS', 'Label5',
                                             'edtASLINHA', 'Button1', 'BitBtn1')]
                  + [(n, 'Panel2') for n in ('Image1', 'Image2', 'Panel4', 'Panel5', 'Memo1')]
                  + [('edtmr', 'Panel4'), ('Label17', 'Panel4'), ('StaticText2', 'Panel4')]
                  + [(n, 'Panel5') for n in ROWS + TABLE])
    OUTPUTS = ('edtmr',) + TABLE
    WATCH_SHOWN = ('Panel4', 'Panel5', 'Image1', 'Image2') + COMMON_DIMS + FLANGE + (
        'Label7', 'edtAS', 'Label5', 'edtASLINHA')
    WATCH_ENABLED = ROWS
    CAPTIONS = {'StaticText1': "Dados de Entrada", 'Label1': "bw (m)", 'Label2': "h (m)",
                'Label3': "d (m)", 'Label8': "d' (m)", 'Label18': "bf (m)", 'Label19': "hf (m)",
                'Label4': "fck (MPa)", 'Label6': "Es (MPa)", 'Label7': "As (cm²)",
                'Label5': "As' (cm²)", 'Button1': "Leitura dos dados", 'BitBtn1': "&Fechar",
                'StaticText2': "Momento de Fissuração", 'Label17': "Mr (KN.m)",
                'StaticText3': "Características", 'Label12': "da Seção", 'Label9': "Estádio I",
                'Label10': "Estádio I ", 'Label16': "homog.", 'Label11': "Estádio II",
                'btnA': "Áreas (cm²)", 'btnYS': "LN.s (cm)", 'btnYI': "LN.i (cm)",
                'btnI': "Inércias (cm4)"}

    def __init__(self, unit):
        super().__init__()
        self.u = unit.v

    # helpers
    def blank_table(self):
        for n in TABLE: self.text[n] = ' '

    def read_into(self, var, field):
        self.u[var] = store(read(self.text[field]))

    def round_var(self, var):
        """Rounding to 2 decimals done on the variable itself: it holds
        x·100, then the integer, then the result."""
        u = self.u
        p = store(E(u[var]) * 100)
        u[var] = p
        if abs(p) >= 2 ** 63: raise Fault(INVALID)
        u[var] = float(round(p))
        u[var] = store(E(u[var]) / 100)
        return u[var]

    def show_var(self, var, field):
        self.text[field] = show(self.round_var(var))

    # combos
    def ComboBox2Change(self):
        t = self.text['ComboBox2']; u = self.u
        self.show(*COMMON_DIMS)
        self.blank_table()
        if t == RECT_ITEM:
            self.show('Image1'); self.hide('Image2')
            u['sk'] = 1; u['alpha'] = 1.5; u['hf'] = 0.0; u['bf'] = 0.0
            self.hide('Panel4', 'Label18', 'Label19', 'edtbf', 'edthf')
        if t == TEE_ITEM:
            self.hide('Panel4'); self.show('Image2'); self.hide('Image1')
            self.show('Label18', 'Label19', 'edtbf', 'edthf')
            u['sk'] = 2; u['alpha'] = 1.2
        self.disable(*ROWS)

    def ComboBox1Change(self):
        t = self.text['ComboBox1']; u = self.u
        if t == "Simples":
            u['rk'] = 1
            self.show('edtAS', 'Label7'); self.hide('Panel4', 'Panel5', 'edtASLINHA', 'Label5')
        if t == "Dupla":
            u['rk'] = 2
            self.show('edtASLINHA', 'Label5', 'edtAS', 'Label7'); self.hide('Panel4', 'Panel5')
        self.disable(*ROWS)

    # "Leitura dos dados"
    def Button1Click(self):
        u = self.u
        self.show('Panel4', 'Panel5')
        self.blank_table()
        self.read_into('bw', 'edtbw'); self.read_into('h', 'edth')
        if u['sk'] == 1:
            u['bf'] = u['bw']; u['hf'] = 0.0
        if u['sk'] == 2:
            self.read_into('bf', 'edtbf'); self.read_into('hf', 'edthf')
        if u['rk'] == 1:
            self.read_into('As', 'edtAS'); u['Asl'] = 0.0
        if u['rk'] == 2:
            self.read_into('As', 'edtAS'); self.read_into('Asl', 'edtASLINHA')
        self.read_into('Es', 'edtes'); self.read_into('fck', 'edtfck')
        self.read_into('d', 'edtd'); self.read_into('dl', 'edtdlinha')
        u['Ecs'] = ecs(u['fck'])
        u['ae'] = alpha_e(u['Es'], u['Ecs'])
        for k in ('bw', 'h', 'hf', 'bf', 'd', 'dl'):
            u[k] = store(E(u[k]) * 100)
        if u['hf'] == 0: u['bf'] = u['bw']
        u['xII'] = s1(u['bw'], u['bf'], u['hf'], u['d'], u['dl'], u['ae'], u['As'], u['Asl'])
        u['III'] = s4(u['bw'], u['bf'], u['hf'], u['d'], u['dl'], u['ae'], u['As'], u['Asl'], u['xII'])
        self.enable('btnA')
        u['fct'] = fctm(u['fck'])
        u['AI'] = g1(u['bw'], u['h'], u['bf'], u['hf'])
        u['yiI'] = g2(u['bw'], u['h'], u['bf'], u['hf'], u['AI'])
        u['ysI'] = g3(u['bw'], u['h'], u['bf'], u['hf'], u['AI'])
        u['II'] = g4(u['bw'], u['h'], u['bf'], u['hf'], u['ysI'], u['yiI'])
        u['Mr'] = r1(u['alpha'], u['fct'], u['II'], u['yiI'])
        self.show_var('Mr', 'edtmr')

    # the row buttons
    def _sec(self):
        u = self.u
        return u['bw'], u['h'], u['bf'], u['hf']

    def btnAClick(self):
        u = self.u; dbl = u['rk'] == 2
        u['AI'] = g1(*self._sec())
        u['AIh'] = h1(*self._sec(), u['ae'], u['As'], u['Asl'], dbl)
        u['AII'] = s2(u['bw'], u['xII'], u['ae'], u['As'], u['Asl'], dbl)
        self.show_var('AI', 'edtA1'); self.show_var('AIh', 'edtA2'); self.show_var('AII', 'edtA3')
        self.enable('btnYS')

    def btnYSClick(self):
        u = self.u; dbl = u['rk'] == 2
        u['ysI'] = g3(*self._sec(), u['AI'])
        u['ysIh'] = h2(*self._sec(), u['d'], u['dl'], u['ae'], u['As'], u['Asl'], dbl, u['AIh'])
        self.show_var('ysI', 'edtYS1'); self.show_var('ysIh', 'edtYS2'); self.show_var('xII', 'edtYS3')
        self.enable('btnYI')

    def btnYIClick(self):
        u = self.u; dbl = u['rk'] == 2
        u['yiI'] = g2(*self._sec(), u['AI'])
        u['yiIh'] = h3(*self._sec(), u['d'], u['dl'], u['ae'], u['As'], u['Asl'], dbl, u['AIh'])
        u['yiII'] = s3(u['h'], u['xII'])
        self.show_var('yiI', 'edtYI1'); self.show_var('yiIh', 'edtYI2'); self.show_var('yiII', 'edtYI3')
        self.enable('btnI')

    def btnIClick(self):
        u = self.u; dbl = u['rk'] == 2
        u['II'] = g4(*self._sec(), u['ysI'], u['yiI'])
        u['IIh'] = h4(*self._sec(), u['d'], u['dl'], u['ae'], u['As'], u['Asl'], dbl, u['ysIh'])
        self.show_var('II', 'edtI1'); self.show_var('IIh', 'edtI2'); self.show_var('III', 'edtI3')
