# Writes a scenario that follows the road a design takes: the rectangular
# design (simple or double), "Detalhamento" into the detailing window with
# the design's texts, "Calcular " and "Detalhar", then "ELS-W" into the
# crack-width window with the detailing's texts and the design's moments,
# and its "Verificar". Also the road from the main window's "Detalhamento",
# where the moments stay empty. Every window's expectations come from the
# reference models.
#
#     python3 tests/reference/gen_road.py SEED [FILE]
import os, sys, random
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ref import store, read
from rect import rect, rect2
from detail import Unit3, Form3, DOUBLE, STIRRUPS_ONLY
from crack import Unit6, Form6, handed_class_limit
from formmodel import Script, num, quote, write_out

seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1
rng = random.Random(seed)
S = Script(["The road from design to detailing to the crack check (seed %d)." % seed,
            "Expectations computed by tests/reference/rect.py, detail.py and crack.py."])
unit3, unit6 = Unit3(), Unit6()
DETAIL_CLASSES = Form3.COMBOS['ComboBox1'][1]
FACTORS = {'1,3': 1.3, '1,4': 1.4, '1,5': 1.5}
XILIM = {'0,628': 0.6283, '0,5': 0.5, '0,4': 0.4}


def expect(name, text):
    S.raw('expect %s %s' % (name, quote(text)))


def design(double):
    """Designs a section in the open design window; returns its texts."""
    d = rng.uniform(0.35, 0.8)
    inp = {'edtBw': num(rng.uniform(0.15, 0.3), 2), 'edtD': num(d, 2),
           'edtH': num(d + rng.choice((0.04, 0.05)), 2),
           'edtmg1': num(rng.uniform(20, 120) * (2.2 if double else 1), 1),
           'edtmg2': num(rng.uniform(0, 40), 1), 'edtmq': num(rng.uniform(5, 80), 1),
           'edtFCK': str(rng.choice([20, 25, 30, 35])), 'edtGAMAC': '1,4', 'edtGAMAS': '1,15'}
    if double:
        inp['edtBw'] = num(rng.uniform(0.12, 0.16), 2)
        inp['edtD'] = num(rng.uniform(0.3, 0.4), 2)
        inp['edtH'] = num(store(read(inp['edtD'])) + 0.05, 2)
    for k, v in inp.items():
        S.raw('set %s %s' % (k, quote(v)))
    g = rng.choice(('1,3', '1,4'))  # the items every factor combo has
    xi = rng.choice(list(XILIM))
    for combo in ('ComboBox4', 'ComboBox5', 'ComboBox6'):
        S.raw('pick %s %s' % (combo, quote(g)))
    S.raw('pick ComboBox1 %s' % quote(xi))
    S.raw('click Button1')
    out, msgs = rect(inp, XILIM[xi], FACTORS[g], FACTORS[g], FACTORS[g])
    assert not msgs, msgs
    state = out.pop('_state', None)
    domain4 = out.pop('domain4', False)
    S.raw('expect-no-message')
    for k, v in out.items():
        expect(k, v)
    texts = dict(inp)
    texts['edtMD'] = out.get('edtMD', '')
    texts['edtASSIMPLES'] = out.get('edtASSIMPLES', '')
    texts['edtASLINHA'] = texts['edtASDUPLA'] = ''
    if domain4:
        dl = num(rng.uniform(0.03, 0.05), 3)
        S.raw('set edtDLINHA %s' % quote(dl))
        S.raw('click Button2')
        o2, m2 = rect2(state, dl)
        assert not m2, m2
        S.raw('expect-no-message')
        for k, v in o2.items():
            expect(k, v)
        texts.update(o2)
    texts['domain4'] = domain4
    return texts


def detail(handed):
    """The detailing window just opened with `handed` texts: checks them,
    completes the data, calculates and lays out the bars."""
    S.raw('expect-top TForm3')
    f = Form3(unit3)
    for k, v in handed.items():
        f.text[k] = v
        expect(k, v)
    if handed.get('edtASTLINHA'):  # a double design's As'
        f.receive_compression(handed['edtASTLINHA'])
    S.form = f
    S.last = {}
    S.check(full=True)
    S.set('edtFIE', rng.choice(('5', '6,3', '8')))
    S.pick('ComboBox4', rng.choice(Form3.COMBOS['ComboBox4'][1]))
    S.pick('ComboBox1', rng.choice(DETAIL_CLASSES))
    S.pick('ComboBox2', rng.choice(('5 mm', '10 mm')))
    S.pick('ComboBox3', DOUBLE if handed.get('edtASTLINHA') else STIRRUPS_ONLY)
    S.click('Button2', inputs=True)
    if f.is_enabled('Button1'):
        S.click('Button1', inputs=True)
    return f


def crack(f3, moments):
    """The crack-width window opened by "ELS-W": the texts handed over, the
    limit of the class handed, the remaining data and the check."""
    S.raw('click Button3')
    S.raw('expect-top TForm6')
    f = Form6(unit6)
    handed = {'edtBw': f3.text['edtBw'], 'edtH': f3.text['edtH'], 'edtD': f3.text['edtdrap'],
              'edtFCK': f3.text['edtFCK'], 'edtGAMAC': f3.text['edtGAMAC'],
              'edtAS': f3.text['edtAST'], 'ComboBox7': f3.text['ComboBox1']}
    for k in ('edtmg1', 'edtmg2', 'edtmq', 'edtMD'):
        handed[k] = moments.get(k, '')
    for k, v in handed.items():
        f.text[k] = v
    unit6.wklim = handed_class_limit(handed['ComboBox7'], unit6.wklim)
    S.form = f
    S.last = {}
    S.check(full=True)
    S.set('edtes', '210000')
    S.set('edtps1', rng.choice(('0,4', '0,6', '0,3')))
    S.set('edtFIB', rng.choice(('10', '12,5', '16', '20')))
    S.click('Button2', inputs=True)
    S.raw('close')
    S.raw('expect-top TForm3')
    S.form = f3


for case in range(4):
    double = case % 2 == 1
    S.comment('case %d: a %s design, detailed and checked' % (case, 'double' if double else 'simple'))
    S.raw('click btnDIMRET')
    S.raw('expect-top TForm1')
    t = design(double)
    S.raw('expect-shown btndet yes')
    S.raw('click btndet')
    handed = {'edtBw': t['edtBw'], 'edtH': t['edtH'], 'edtD': t['edtD'], 'edtFCK': t['edtFCK'],
              'edtGAMAC': t['edtGAMAC'], 'edtGAMAS': t['edtGAMAS'],
              'edtASTLINHA': t['edtASLINHA'],
              'edtAST': t['edtASDUPLA'] if t['domain4'] else t['edtASSIMPLES']}
    f3 = detail(handed)
    crack(f3, {'edtmg1': t['edtmg1'], 'edtmg2': t['edtmg2'], 'edtmq': t['edtmq'],
               'edtMD': t['edtMD']})
    S.raw('close')
    S.raw('expect-top TForm1')
    S.raw('close')
    S.raw('expect-top TForm4')

S.comment("From the main window's Detalhamento: the moments stay empty.")
S.raw('click btnDETREC')
d = rng.uniform(0.4, 0.7)
handed = {'edtBw': num(rng.uniform(0.15, 0.3), 2), 'edtH': num(d + 0.05, 2), 'edtD': num(d, 2),
          'edtFCK': '25', 'edtGAMAC': '1,4', 'edtGAMAS': '1,15',
          'edtAST': num(rng.uniform(3, 12), 2)}
f3 = Form3(unit3)
S.raw('expect-top TForm3')
S.form = f3
S.last = {}
for k, v in handed.items():
    S.set(k, v)
S.set('edtFIE', '5')
S.pick('ComboBox1', "I -  Fraca")
S.pick('ComboBox2', '10 mm')
S.pick('ComboBox4', Form3.COMBOS['ComboBox4'][1][1])
S.pick('ComboBox3', STIRRUPS_ONLY)
S.click('Button2', inputs=True)
if f3.is_enabled('Button1'):
    S.click('Button1', inputs=True)
crack(f3, {})
S.raw('close')
S.raw('expect-top TForm4')
S.raw('expect-no-message')
write_out(S.text(), sys.argv)
