# Independent reference of the T detailing window TForm7: the rectangular
# detailing (detail.py) with the flange's bf and hf read after d, and the
# minimum and maximum steel taken on the concrete area of the T,
# Ac = bw·h + (bf − bw)·hf, the rate applied to each part:
#     ρ·bw·h + ρ·(bf − bw)·hf.
# The bars go across the web as in the rectangle. The T has a unit of its
# own (Unit7), kept apart from the rectangle's.
#
# The sign (ComboBox5, "Momento positivo" at first): a negative moment's
# bars go under the top face. Measured from the top, their cover, stirrup,
# layers and d real are the numbers of the positive moment; the captions
# say "armadura negativa". Picking the other face drops the bars laid out
# (the memo's lines, d real and its verdict).
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ref import E, store, read
from detail import Unit3, Form3


class Unit7(Unit3):
    pass


POSITIVE = "Momento positivo"
NEGATIVE = "Momento negativo"
POSITIVE_STEEL = "Detalhamento da armadura positiva"
NEGATIVE_STEEL = "Detalhamento da armadura negativa"


class Form7(Form3):
    CLASS = 'TForm7'
    EDITS = Form3.EDITS[:3] + ('edtBf', 'edtHf') + Form3.EDITS[3:]
    COMBOS = dict(Form3.COMBOS, ComboBox5=(POSITIVE, (POSITIVE, NEGATIVE), 'ComboBox5Change'))
    PARENT = dict(Form3.PARENT, edtBf='Panel1', edtHf='Panel1', ComboBox5='Panel1')
    CAPTIONS = dict(Form3.CAPTIONS, Label23="bf (m)", Label24="hf (m)")
    BUTTONS = dict(Form3.BUTTONS, Button1='Button1Tee')

    top = False   # the bars under the top face

    def ComboBox5Change(self):
        top = self.text['ComboBox5'] == NEGATIVE
        if top != self.top and any(self.lines['Memo1']):
            self.lines['Memo1'] = []; self.lines['Memo2'] = []
            self.text['edtdrap'] = '  '; self.text['edtNOTA3'] = '  '
        self.top = top

    def Button1Tee(self):
        self.ComboBox5Change()
        self.Button1Click()

    def sign_captions(self):
        """The captions that follow the sign."""
        return {'Label14': NEGATIVE_STEEL if self.top else POSITIVE_STEEL,
                'Label15': POSITIVE_STEEL if self.top else NEGATIVE_STEEL,
                'ded': "Altura Útil Real - Armadura " + ("Negativa" if self.top else "Positiva")}

    def read_section(self):
        rd = lambda f: store(read(self.text[f]))
        bw = rd('edtBw'); h = rd('edtH'); d = rd('edtD')
        bf = rd('edtBf'); hf = rd('edtHf')
        return bw, h, d, {'bf': bf, 'hf': hf}

    def rate_on_area(self, rate, bw, h, extra):
        return E(rate) * bw * h + E(rate) * (E(extra['bf']) - bw) * extra['hf']
