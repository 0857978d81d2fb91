# Independent reference of the T detailing window TForm7: the rectangular
# detailing (detail.py) with the flange's bf and hf read after d, and the
# minimum and maximum steel taken on the concrete area of the T,
# Ac = bw·h + (bf − bw)·hf, the rate applied to each part:
#     ρ·bw·h + ρ·(bf − bw)·hf.
# The bars go across the web as in the rectangle. The T has a unit of its
# own (Unit7), kept apart from the rectangle's.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ref import E, store, read
from detail import Unit3, Form3


class Unit7(Unit3):
    pass


class Form7(Form3):
    CLASS = 'TForm7'
    EDITS = Form3.EDITS[:3] + ('edtBf', 'edtHf') + Form3.EDITS[3:]
    PARENT = dict(Form3.PARENT, edtBf='Panel1', edtHf='Panel1')
    CAPTIONS = dict(Form3.CAPTIONS, Label23="bf (m)", Label24="hf (m)")

    def read_section(self):
        rd = lambda f: store(read(self.text[f]))
        bw = rd('edtBw'); h = rd('edtH'); d = rd('edtD')
        bf = rd('edtBf'); hf = rd('edtHf')
        return bw, h, d, {'bf': bf, 'hf': hf}

    def rate_on_area(self, rate, bw, h, extra):
        return E(rate) * bw * h + E(rate) * (E(extra['bf']) - bw) * extra['hf']
