# Independent reference of the crack-width windows, TForm6 (a rectangle) and
# TForm8 (a T, its flange compressed under a positive moment, in tension
# under a negative one): "Verificar" and the class combo, on the section
# formulas of sect.py.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ref import Fault, E, div, store, read, show, r2
from formmodel import FormModel
import sect

CLASSES = (("I-  Fraca", 0.4), ("II-  Moderada", 0.3), ("III- Forte", 0.3),
           ("IV- Muito Forte", 0.2))
CRACKED = " MD > Mr, logo a seção fissura"
UNCRACKED = " MD < Mr, logo não há fissuração"
OK = "ELS-W está verificado"
NOT_OK = "ELS-W não está verificado"


class Unit6:
    def __init__(self):
        self.wklim = 0.0   # the only value that outlives a check
        self.v = {}        # the last check's working values, for inspection


def class_limit(text, current):
    """Limit of a class text as the combo's handler stores it; any other
    text leaves the current limit."""
    for item, lim in CLASSES:
        if text == item: return lim
    return current


def handed_class_limit(text, current):
    """Limit set when the detailing window hands its class text over: its
    own spelling of class I counts as class I too."""
    if text == "I -  Fraca": return 0.4
    return class_limit(text, current)


class Form6(FormModel):
    CLASS = 'TForm6'
    EDITS = ('edtmg1', 'edtmg2', 'edtmq', 'edtMD', 'edtBw', 'edtH', 'edtD', 'edtFCK',
             'edtGAMAC', 'edtes', 'edtps1', 'edtFIB', 'edtAS',
             'edtmr', 'edtNOTA1', 'edtwk', 'edtwklim', 'edtNOTA2')
    COMBOS = {'ComboBox7': ("Classe de Agressividade", tuple(c for c, _ in CLASSES),
                            'ComboBox7Change')}
    BUTTONS = {'Button2': 'Button2Click'}
    PARENT = dict([(n, 'Panel1') for n in ('edtmg1', 'edtmg2', 'edtmq', 'edtMD', 'edtBw', 'edtH',
                                           'edtD', 'edtFCK', 'edtGAMAC', 'edtes', 'ComboBox7',
                                           'edtps1', 'edtFIB', 'edtAS', 'Button2', 'BitBtn1')]
                  + [(n, 'Panel2') for n in ('edtmr', 'edtNOTA1', 'edtwk', 'edtwklim', 'edtNOTA2')])
    OUTPUTS = ('edtmr', 'edtNOTA1', 'edtwk', 'edtwklim', 'edtNOTA2')
    WATCH_SHOWN = ('Panel1', 'Panel2')
    WATCH_ENABLED = ('Button2',)
    CAPTIONS = {'Label8': "Dados de Entrada", 'Label14': "Resultados", 'Button2': "Verificar",
                'BitBtn1': "&Fechar", 'Label1': "bw =", 'Label19': "h =", 'Label2': "d =",
                'Label5': "fck =", 'Label3': "Es =", 'Label12': "As (cm²)", 'Label30': "Mr =",
                'Label35': "Mq", 'Label33': "kN.m", 'Label4': "MPa", 'Label10': "mm",
                'Label9': "barra"}

    def __init__(self, unit):
        super().__init__()
        self.unit = unit

    def ComboBox7Change(self):
        self.unit.wklim = class_limit(self.text['ComboBox7'], self.unit.wklim)

    def read_flange(self, v, rd):
        """The rectangle: no flange."""
        v['bf'] = v['bw']; v['hf'] = 0.0

    def settle(self, v):
        if v['hf'] == 0: v['bf'] = v['bw']

    def shape_factor(self, v):
        return 1.5

    def flange_in_tension(self, v):
        return False

    def Button2Click(self):
        v = self.unit.v = {}
        t = self.text
        rd = lambda f: store(read(t[f]))
        v['bw'] = rd('edtBw'); v['h'] = rd('edtH')
        self.read_flange(v, rd)
        v['gc'] = rd('edtGAMAC'); v['Es'] = rd('edtes'); v['fck'] = rd('edtFCK'); v['d'] = rd('edtD')
        v['Ecs'] = sect.ecs(v['fck'])
        v['ae'] = sect.alpha_e(v['Es'], v['Ecs'])
        for k in ('bw', 'h', 'hf', 'bf', 'd'):
            v[k] = store(E(v[k]) * 100)
        v['As'] = rd('edtAS')
        v['Asl'] = 0.0; v['dl'] = 0.0
        self.settle(v)
        top = self.flange_in_tension(v)
        if top:
            # the compressed zone is the web's bottom: a rectangle of width bw,
            # x_II and d measured up from the bottom face
            sec = (v['bw'], v['bw'], 0.0, v['d'], v['dl'], v['ae'], v['As'], v['Asl'])
        else:
            sec = (v['bw'], v['bf'], v['hf'], v['d'], v['dl'], v['ae'], v['As'], v['Asl'])
        v['xII'] = sect.s1(*sec)
        v['III'] = sect.s4(*sec, v['xII'])
        v['alpha'] = self.shape_factor(v)
        v['fct'] = sect.fctm(v['fck'])
        g = (v['bw'], v['h'], v['bf'], v['hf'])
        v['AI'] = sect.g1(*g)
        v['yiI'] = sect.g2(*g, v['AI'])
        v['ysI'] = sect.g3(*g, v['AI'])
        v['II'] = sect.g4(*g, v['ysI'], v['yiI'])
        # the tension fibre: the bottom face, or the top face (the flange's)
        v['Mr'] = r2(sect.r1(v['alpha'], v['fct'], v['II'], v['ysI'] if top else v['yiI']))
        t['edtmr'] = show(v['Mr'])
        v['AIh'] = sect.h1(*g, v['ae'], v['As'], v['Asl'], False)
        lever = sect.h3_flange_in_tension if top else sect.h2
        v['ysIh'] = lever(*g, v['d'], v['dl'], v['ae'], v['As'], v['Asl'], False, v['AIh'])
        v['n'] = 15.0
        v['phi'] = rd('edtFIB')
        v['Aphi'] = store(E(v['phi']) * v['phi'] * E('3.1415') / 4)
        v['Md'] = rd('edtMD'); v['Mg1'] = rd('edtmg1'); v['Mg2'] = rd('edtmg2')
        v['Mq'] = rd('edtmq'); v['psi1'] = rd('edtps1')
        if v['Md'] < v['Mr']:
            t['edtNOTA1'] = UNCRACKED
            # nothing of an earlier check may stay beside this note
            t['edtwk'] = ''; t['edtwklim'] = ''; t['edtNOTA2'] = ''
            return
        t['edtNOTA1'] = CRACKED
        t['edtwklim'] = show(self.unit.wklim)
        phi = v['phi']
        v['rho'] = store(div(v['Aphi'], E(phi) * phi * 225))
        v['sig'] = store(div(E(v['Mg1']) + v['Mg2'] + E(v['psi1']) * v['Mq'], v['III'])
                         * (E(v['d']) - v['ysIh']) * v['n'] * 1000)
        v['w1'] = store(div(E(v['sig']) ** 2 * (E(phi) / E('28.125') * 3), E(v['Es']) * v['fct']))
        v['w2'] = store(div(E(phi) / E('28.125') * v['sig'], v['Es']) * (div(4, v['rho']) + 45))
        v['wk'] = v['w1'] if v['w2'] > v['w1'] else v['w2']
        t['edtwk'] = show(v['wk'])
        t['edtNOTA2'] = NOT_OK if v['wk'] >= self.unit.wklim else OK


class Unit8(Unit6):
    """The T window's own unit: its class limit is not the rectangle's."""


POSITIVE = "Momento positivo"
NEGATIVE = "Momento negativo"
FLANGE_COMPRESSED = "Mesa comprimida (momento positivo)"
FLANGE_IN_TENSION = "Mesa tracionada (momento negativo)"


class Form8(Form6):
    """The check of a T: bf and hf read after h. A T without a flange (hf 0,
    or bf equal to bw once in cm) is read as the rectangle: bf = bw, hf = 0,
    alpha 1.5, whatever the sign; a T takes alpha 1.2. Under a positive
    moment its cracked neutral axis lies in the flange or in the web as
    sect.s1 finds it; under a negative one (ComboBox8) the flange is in
    tension: the cracked section is the rectangle bw at the bottom of the
    web, the gross section cracks at its top face."""
    CLASS = 'TForm8'
    EDITS = Form6.EDITS + ('edtBf', 'edtHf')
    COMBOS = dict(Form6.COMBOS, ComboBox8=(POSITIVE, (POSITIVE, NEGATIVE), 'ComboBox8Change'))
    PARENT = dict(Form6.PARENT, edtBf='Panel1', edtHf='Panel1', ComboBox8='Panel1')

    def ComboBox8Change(self):
        pass   # only the caption beside the drawing follows it

    def caption84(self):
        return FLANGE_IN_TENSION if self.text['ComboBox8'] == NEGATIVE else FLANGE_COMPRESSED

    def flange_in_tension(self, v):
        return self.text['ComboBox8'] == NEGATIVE and v['hf'] != 0
    CAPTIONS = dict(Form6.CAPTIONS, Label80="bf =", Label82="hf =", Label81="m", Label83="m",
                    Label84="Mesa comprimida (momento positivo)")

    def read_flange(self, v, rd):
        v['bf'] = rd('edtBf'); v['hf'] = rd('edtHf')

    def settle(self, v):
        if v['hf'] == 0:
            v['bf'] = v['bw']; v['hf'] = 0.0
        elif v['bf'] == v['bw']:
            v['hf'] = 0.0

    def shape_factor(self, v):
        return 1.5 if v['hf'] == 0 else 1.2
