# Writes a scenario that drives the crack-width window from the main
# window: the worked case and its variants, then random sections that crack
# or do not, the class picked, typed, left unpicked and kept across
# openings, bad fields at each step.
#
#     python3 tests/reference/gen_crack.py worked [FILE]   the worked cases
#     python3 tests/reference/gen_crack.py SEED [FILE]     random sections
import os, sys, random
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ref import Fault, show
from crack import Unit6, Form6, CLASSES
from formmodel import Script, num, write_out

arg = sys.argv[1] if len(sys.argv) > 1 else '1'
worked = arg == 'worked'
seed = 0 if worked else int(arg)
rng = random.Random(seed)
LIMIT = 1450

unit = Unit6()
S = Script([("Crack-width window: worked cases." if worked else
             "Crack-width window: random sections (seed %d)." % seed),
            "Expectations computed by tests/reference/crack.py."])

ITEMS = tuple(c for c, _ in CLASSES)
FIELDS = ('edtmg1', 'edtmg2', 'edtmq', 'edtMD', 'edtBw', 'edtH', 'edtD', 'edtFCK', 'edtGAMAC',
          'edtes', 'edtps1', 'edtFIB', 'edtAS')
HOSTILE = ('', 'abc', '0', '-1', '1E400', '0.4', '1E-400', ' 2 ', '1,2,3')


def open_window():
    S.open('Button2', Form6(unit))


def fill(values):
    for k, v in values:
        S.set(k, v)


def check():
    S.click('Button2', inputs=worked or rng.random() < 0.25)


def cracking_moment(values):
    """Mr of these texts, as a check of a scratch window would show it."""
    f = Form6(Unit6())
    for k, v in values: f.text[k] = v
    f.text['edtMD'] = '0'
    f.click('Button2')
    return f.unit.v.get('Mr')


def section():
    bw = rng.uniform(0.12, 0.40)
    h = rng.uniform(0.30, 1.00)
    d = h - rng.uniform(0.03, 0.07)
    fck = rng.choice([20, 25, 30, 35, 40, 45, 50])
    g1 = rng.uniform(5, 150)
    g2 = rng.uniform(0, 0.5) * g1
    q = rng.uniform(0, 1.0) * g1
    psi = rng.choice(['0,3', '0,4', '0,6', '0,7', '0', '0,5'])
    # tension steel of the order of the design's, so that wk lies near the limits
    As = (g1 + g2 + q) * 1.4 / (0.85 * d * 43.5) * rng.uniform(0.6, 1.5)
    v = [('edtmg1', num(g1, 1)), ('edtmg2', num(g2, 1)), ('edtmq', num(q, 1)),
         ('edtBw', num(bw, 2)), ('edtH', num(h, 2)), ('edtD', num(d, 2)),
         ('edtFCK', str(fck)), ('edtGAMAC', rng.choice(['1,4', '1,4', '1,3'])),
         ('edtes', rng.choice(['210000', '2,1E5', '200000'])), ('edtps1', psi),
         ('edtFIB', rng.choice(['8', '10', '12,5', '16', '20', '25'])),
         ('edtAS', num(max(As, 0.5), 2))]
    Mr = cracking_moment(v)
    Ms = g1 + g2 + q
    r = rng.random()
    if Mr is None or r < 0.65:
        Md = num(1.4 * Ms, 1)
    elif r < 0.85:
        Md = num((Mr or 1) * rng.uniform(0.3, 0.98), 1)    # below Mr: no crack
    else:
        Md = show(Mr)                                   # equal to Mr: cracks
    v.append(('edtMD', Md))
    rng.shuffle(v)
    if rng.random() < 0.12:
        i = rng.randrange(len(v))
        v[i] = (v[i][0], rng.choice(HOSTILE))
    return v


def class_choice():
    r = rng.random()
    if r < 0.35:
        S.pick('ComboBox7', rng.choice(ITEMS))
    elif r < 0.45:
        S.set('ComboBox7', rng.choice(("I -  Fraca", "Classe II", "ii-  moderada", "III-Forte", "")))
    elif r < 0.55:
        S.clear('ComboBox7')
        S.type('ComboBox7', rng.choice(ITEMS))


WORKED = [('edtBw', "0,2"), ('edtH', "0,5"), ('edtD', "0,45"), ('edtFCK', "25"),
          ('edtGAMAC', "1,4"), ('edtes', "2,1E5"), ('edtAS', "10"), ('edtFIB', "16"),
          ('edtmg1', "30"), ('edtmg2', "10"), ('edtmq', "20"), ('edtps1', "0,4"), ('edtMD', "70")]


def worked_cases():
    open_window()
    S.comment("No class picked yet in the run: the limit is 0")
    fill(WORKED)
    check()
    S.comment("Class II: cracked, verified")
    S.pick('ComboBox7', "II-  Moderada")
    check()
    S.comment("Md 30: no crack; the crack width, limit and verdict are emptied")
    fill([('edtMD', "30")])
    check()
    S.comment("Md equal to the stored Mr: the cracked branch")
    mr = S.form.text['edtmr']
    fill([('edtMD', mr)])
    check()
    S.comment("psi1 0: the service moment is Mg1 + Mg2; Md only in the crack test")
    fill([('edtps1', "0"), ('edtMD', "400")])
    check()
    S.comment("A text that is no item leaves the limit; class I of the detailing window is none")
    S.set('ComboBox7', "I -  Fraca")
    check()
    S.comment("Class IV typed one character at a time")
    S.clear('ComboBox7')
    S.type('ComboBox7', "IV- Muito Forte")
    check()
    S.comment("A heavy moment: not verified")
    fill([('edtmg1', "150"), ('edtmq', "90"), ('edtps1', "0,7"), ('edtFIB', "25")])
    check()
    S.comment("Failures, in reading order, each after the one before is mended")
    for k, bad, good in (('edtBw', "", "0,2"), ('edtH', "x", "0,5"), ('edtGAMAC', "a", "1,4"),
                         ('edtes', "0.2", "210000"), ('edtFCK', "0", "25"), ('edtFCK', "-25", "25"),
                         ('edtD', "1E400", "0,45"), ('edtAS', "", "10"), ('edtBw', "0", "0,2"),
                         ('edtH', "0", "0,5"), ('edtFIB', "f", "16"), ('edtMD', "", "70"),
                         ('edtmg1', "-", "30"), ('edtmg2', "", "10"), ('edtmq', "q", "20"),
                         ('edtps1', "", "0,4"), ('edtFIB', "0", "16"), ('edtes', "0", "210000")):
        fill([(k, bad)])
        check()
        fill([(k, good)])
    check()
    S.comment("Closed and opened again: the limit of class IV stays, the combo starts over")
    S.close()
    open_window()
    fill(WORKED)
    check()
    S.comment("Uncracked straight away in a fresh window")
    fill([('edtMD', "1")])
    check()


def random_cases():
    open_window()
    case = 0
    while len(S.out) < LIMIT:
        case += 1
        S.comment("case %d" % case)
        if rng.random() < 0.15:
            S.close()
            open_window()
        class_choice()
        fill(section())
        check()
        if rng.random() < 0.4:
            # the same window again with one field changed
            fill([rng.choice(section())])
            check()


if worked:
    worked_cases()
else:
    random_cases()
S.close()
S.raw('expect-no-message')
write_out(S.text(), sys.argv)
