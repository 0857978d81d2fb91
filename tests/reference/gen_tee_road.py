# Writes a scenario that follows the T's road: the T design (simple, or
# double when the section is too small), its "Detalhamento" into the T
# detailing window with the design's texts (h is not among them: it is
# typed there), "Calcular " and "Detalhar", then "ELS-W" into the T
# crack-width window with the detailing's texts and the design's |Md|. The
# sign goes along: a negative moment's bars are laid out under the top face
# and checked with the flange in tension. Also
# the road from the main window's "Detalhamento" of the T column, where Md
# stays empty. Every window's expectations come from the reference models.
#
#     python3 tests/reference/gen_tee_road.py SEED [FILE]
import os, sys, random
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ref import store, read
from tee import tee, tee2
from tdetail import Unit7, Form7, POSITIVE, NEGATIVE
from detail import DOUBLE, STIRRUPS_ONLY, CLASS_ITEMS, AGG_ITEMS
from crack import Unit8, Form8, handed_class_limit, FLANGE_COMPRESSED, FLANGE_IN_TENSION
from formmodel import Script, num, quote, write_out

seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1
rng = random.Random(seed)
S = Script(["The T's road from design to detailing to the T crack check (seed %d)." % seed,
            "Expectations computed by tests/reference/tee.py, tdetail.py and crack.py."])
unit7, unit8 = Unit7(), Unit8()
KXLIM = {'0,628': 0.6283, '0,5': 0.5, '0,4': 0.4}


def expect(name, text):
    S.raw('expect %s %s' % (name, quote(text)))


def design(double):
    """Designs a T in the open T design window until it gives results (or,
    for `double`, a double design); returns its texts."""
    while True:
        bw = rng.uniform(0.15, 0.3)
        d = rng.uniform(0.4, 0.8)
        inp = {'edtBw': num(bw, 2), 'edtD': num(d, 2), 'edtBf': num(bw + rng.uniform(0.2, 1.0), 2),
               'edtHf': num(rng.uniform(0.06, 0.15), 2),
               'edtMD': num(rng.uniform(50, 500) * (2 if double else 1), 1),
               'edtFCK': str(rng.choice([20, 25, 30, 35])), 'edtGAMAC': '1,4',
               'edtGAMAS': '1,15'}
        sign = rng.choice(('positivo', 'negativo'))
        kx = rng.choice(list(KXLIM))
        out, msgs, vis = tee(inp, 1 if sign == 'positivo' else 2, KXLIM[kx])
        if msgs:
            continue
        too_small = vis.get('GroupBox1', False)
        if too_small != double:
            continue
        steel = [out.get('edtASSIMPLES', '0')]
        if double:
            inp['edtDLINHA'] = num(rng.uniform(0.03, 0.05), 3)
            o2, m2 = tee2(inp, KXLIM[kx])
            if m2:
                continue
            steel = [o2['edtASDUPLA'], o2['edtASLINHA']]
        # areas the bar table covers, so that the bars are laid out
        if all(0 < float(a.replace(',', '.')) <= 40 for a in steel):
            break
    for k, v in inp.items():
        if k != 'edtDLINHA':
            S.raw('set %s %s' % (k, quote(v)))
    S.raw('pick ComboBox1 %s' % quote(sign))
    S.raw('pick ComboBox2 %s' % quote(kx))
    S.raw('click Button1')
    S.raw('expect-no-message')
    for k, v in out.items():
        expect(k, v)
    texts = dict(inp)
    texts.update(out)
    if double:
        S.raw('set edtDLINHA %s' % quote(inp['edtDLINHA']))
        S.raw('click Button2')
        S.raw('expect-no-message')
        for k, v in o2.items():
            expect(k, v)
        texts.update(o2)
    texts['double'] = double
    texts['sign'] = sign
    return texts


def detail(handed):
    """The T detailing window just opened with `handed` texts: checks them,
    completes the data, calculates and lays out the bars."""
    S.raw('expect-top TForm7')
    f = Form7(unit7)
    for k, v in handed.items():
        f.text[k] = v
    f.ComboBox5Change()   # the road sets the captions of the sign handed
    if handed.get('edtASTLINHA'):  # a double design's As'
        f.receive_compression(handed['edtASTLINHA'])
    S.form = f
    S.last = {}
    S.check(full=True)
    for k, v in f.sign_captions().items():
        expect(k, v)
    d = store(read(f.text['edtD']))
    S.set('edtH', num(d + rng.choice((0.04, 0.05, 0.06)), 2))
    S.set('edtFIE', rng.choice(('5', '6,3', '8')))
    S.pick('ComboBox4', rng.choice([t for t, _ in AGG_ITEMS]))
    S.pick('ComboBox1', rng.choice([t for t, _ in CLASS_ITEMS]))
    S.pick('ComboBox2', rng.choice(('5 mm', '10 mm')))
    S.pick('ComboBox3', DOUBLE if handed.get('edtASTLINHA') else STIRRUPS_ONLY)
    S.click('Button2', inputs=True)
    if f.is_enabled('Button1'):
        S.click('Button1', inputs=True)
        for k, v in f.sign_captions().items():
            expect(k, v)
    return f


def crack(f7, md):
    """The T crack-width window opened by "ELS-W": the texts handed over,
    the limit of the class handed, the remaining data and the check."""
    S.raw('click Button3')
    S.raw('expect-top TForm8')
    f = Form8(unit8)
    handed = {'edtBw': f7.text['edtBw'], 'edtBf': f7.text['edtBf'], 'edtHf': f7.text['edtHf'],
              'edtH': f7.text['edtH'], 'edtD': f7.text['edtdrap'], 'edtFCK': f7.text['edtFCK'],
              'edtGAMAC': f7.text['edtGAMAC'], 'edtAS': f7.text['edtAST'],
              'ComboBox7': f7.text['ComboBox1'], 'edtMD': md,
              'ComboBox8': NEGATIVE if f7.top else POSITIVE}
    for k, v in handed.items():
        f.text[k] = v
    unit8.wklim = handed_class_limit(handed['ComboBox7'], unit8.wklim)
    S.form = f
    S.last = {}
    S.check(full=True)
    expect('Label84', f.caption84())
    if not md:
        S.set('edtMD', num(rng.uniform(30, 200), 1))  # no design beneath: typed here
    S.set('edtmg1', num(rng.uniform(10, 60), 1))
    S.set('edtmg2', num(rng.uniform(0, 30), 1))
    S.set('edtmq', num(rng.uniform(5, 40), 1))
    S.set('edtes', '210000')
    S.set('edtps1', rng.choice(('0,4', '0,6', '0,3')))
    S.set('edtFIB', rng.choice(('10', '12,5', '16', '20')))
    S.click('Button2', inputs=True)
    S.raw('close')
    S.raw('expect-top TForm7')
    S.form = f7


for case in range(4):
    double = case % 2 == 1
    S.comment('case %d: a %s T design, detailed and checked' % (case, 'double' if double else 'simple'))
    S.raw('click btnDIMTE')
    S.raw('expect-top TForm2')
    t = design(double)
    S.raw('expect-shown btndet yes')
    S.raw('click btndet')
    handed = {'edtBw': t['edtBw'], 'edtBf': t['edtBf'], 'edtHf': t['edtHf'], 'edtD': t['edtD'],
              'edtFCK': t['edtFCK'], 'edtGAMAC': t['edtGAMAC'], 'edtGAMAS': t['edtGAMAS'],
              'edtASTLINHA': t['edtASLINHA'] if double else '',
              'edtAST': t['edtASDUPLA'] if double else t['edtASSIMPLES'],
              'ComboBox5': NEGATIVE if t['sign'] == 'negativo' else POSITIVE}
    f7 = detail(handed)
    crack(f7, t['edtMD'])
    S.raw('close')
    S.raw('expect-top TForm2')
    S.raw('close')
    S.raw('expect-top TForm4')

S.comment("From the main window's Detalhamento of the T column: Md stays empty.")
S.raw('click btnDETTE')
f7 = Form7(unit7)
S.raw('expect-top TForm7')
S.form = f7
S.last = {}
d = rng.uniform(0.4, 0.7)
bw = rng.uniform(0.15, 0.3)
for k, v in (('edtBw', num(bw, 2)), ('edtH', num(d + 0.05, 2)), ('edtD', num(d, 2)),
             ('edtBf', num(bw + rng.uniform(0.2, 0.8), 2)), ('edtHf', num(rng.uniform(0.08, 0.12), 2)),
             ('edtFCK', '25'), ('edtGAMAC', '1,4'), ('edtGAMAS', '1,15'),
             ('edtAST', num(rng.uniform(3, 12), 2)), ('edtFIE', '5')):
    S.set(k, v)
S.pick('ComboBox1', "I -  Fraca")
S.pick('ComboBox2', '10 mm')
S.pick('ComboBox4', AGG_ITEMS[1][0])
S.pick('ComboBox3', STIRRUPS_ONLY)
S.click('Button2', inputs=True)
if f7.is_enabled('Button1'):
    S.click('Button1', inputs=True)
crack(f7, '')
S.raw('close')
S.raw('expect-top TForm4')
S.raw('expect-no-message')
write_out(S.text(), sys.argv)
