# Writes a scenario that drives the T detailing window from the main window:
# worked T sections, random ones, or random sections with bf = bw run in
# the rectangular detailing window and then in the T detailing window, which
# must show exactly the same.
#
#     python3 tests/reference/gen_tdetail.py worked [FILE]     worked T sections
#     python3 tests/reference/gen_tdetail.py SEED [FILE]       random T sections
#     python3 tests/reference/gen_tdetail.py same-SEED [FILE]  bf = bw against the
#                                                              rectangular window
import os, sys, random
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from detail import (Unit3, Form3, OPTIONS, CLASS_ITEMS, TOL_ITEMS, AGG_ITEMS, DOUBLE,
                    STIRRUPS_ONLY)
from tdetail import Unit7, Form7
from formmodel import Script, num, write_out

arg = sys.argv[1] if len(sys.argv) > 1 else '1'
worked = arg == 'worked'
same = arg.startswith('same-')
seed = 0 if worked else int(arg[5:] if same else arg)
rng = random.Random(seed)
LIMIT = 1450

unit3, unit7 = Unit3(), Unit7()
S = Script([("T detailing window: worked sections." if worked else
             "T detailing window with bf = bw against the rectangular window (seed %d)." % seed
             if same else "T detailing window: random T sections (seed %d)." % seed),
            "Expectations computed by tests/reference/tdetail.py%s." %
            (" and detail.py, which agree on every line" if same else "")])

CLASSES = tuple(t for t, _ in CLASS_ITEMS)
TOLS = tuple(t for t, _ in TOL_ITEMS)
AGGS = tuple(t for t, _ in AGG_ITEMS)
HOSTILE = ('', 'abc', '0', '-0,3', '1E400', '0.2', '1E-400', ' 0,25 ', '1,,2')
BASE = [('edtGAMAC', "1,4"), ('edtGAMAS', "1,15"), ('edtFIE', "5")]


def open_tee(btn=None):
    S.open(btn or rng.choice(('btnDETTE', 'SeoT2')), Form7(unit7))


def open_rect(btn=None):
    S.open(btn or rng.choice(('btnDETREC', 'SeoRetangular2')), Form3(unit3))


def fill(values):
    for k, v in values:
        if S.form.reachable(k):
            S.set(k, v)


def calc(inputs=False):
    S.click('Button2', inputs=inputs)


def detail():
    if S.form.reachable('Button1'):
        S.click('Button1')


def settings(cls=None, tol=None, agg=None):
    for combo, item in (('ComboBox1', cls), ('ComboBox2', tol), ('ComboBox4', agg)):
        if item is not None: S.pick(combo, item)


def section(w=None):
    """Random T section, the flange bf and hf after d."""
    bw = rng.choice([rng.uniform(0.10, 0.20), rng.uniform(0.12, 0.40)])
    h = rng.uniform(0.30, 0.90)
    r = rng.random()
    bf = bw if r < 0.1 else bw * rng.uniform(0.5, 1) if r < 0.15 else bw + rng.uniform(0, 1.2)
    hf = rng.uniform(0.05, 0.25) if rng.random() < 0.9 else rng.uniform(0, h)
    v = [('edtBw', num(bw, 2 if rng.random() < 0.7 else 3)), ('edtH', num(h, 2)),
         ('edtD', num(h - rng.uniform(0.03, 0.07), 2)),
         ('edtBf', num(bf, 2)), ('edtHf', num(hf, 2)),
         ('edtFIE', rng.choice(['5', '5', '6,3', '8', '10'])),
         ('edtFCK', str(rng.choice([20, 25, 30, 35, 40, 50]))),
         ('edtGAMAC', rng.choice(['1,4', '1,4', '1,3', '1,5'])),
         ('edtGAMAS', rng.choice(['1,15', '1,15', '1,1'])),
         ('edtAST', area_text())]
    As = v[-1][1]
    # with As above the table the compression field is left as it was, so
    # that its option text does not hang on whether the search goes on to it
    if float(As.replace(',', '.')) <= 40:
        v.append(('edtASTLINHA', area_text() if rng.random() < 0.8 else num(rng.uniform(0.3, 3), 2)))
    if w == 'same':
        # bf is typed as bw; hf, which the rectangle does not read, stays a number
        v = [(k, x) for k, x in v if k != 'edtBf']
    rng.shuffle(v)
    if rng.random() < 0.1:
        i = rng.choice([i for i, (k, _) in enumerate(v) if w != 'same' or k != 'edtHf'])
        v[i] = (v[i][0], rng.choice(HOSTILE))
    return v


def area_text():
    r = rng.random()
    if r < 0.1:
        return num(rng.choice(OPTIONS)[2], 2)          # a listed area
    if r < 0.35:
        return num(rng.uniform(0.2, 4), 2)
    if r < 0.8:
        return num(rng.uniform(4, 16), 2)
    if r < 0.95:
        return num(rng.uniform(16, 40), 2)
    return num(rng.uniform(40, 50), 1)


def combo_change(name, items, nonitems):
    r = rng.random()
    if r < 0.3:
        return [('pick', name, rng.choice(items))]
    if r < 0.36:
        return [('set', name, rng.choice(nonitems))]
    if r < 0.42:
        return [('clear', name, None), ('type', name, rng.choice([i for i in items if i]))]
    return []


def random_settings():
    acts = (combo_change('ComboBox1', CLASSES, ("I-  Fraca", "II - Moderada", "iii- forte", ""))
            + combo_change('ComboBox2', TOLS + ("",), ("5mm", "10", "10 mm "))
            + combo_change('ComboBox4', AGGS, ("Brita 1 (19mm)", "brita 2  (25mm)", "Brita")))
    r = rng.random()
    if r < 0.2:
        acts.append(('pick', 'ComboBox3', rng.choice((DOUBLE, STIRRUPS_ONLY))))
    elif r < 0.25:
        acts.append(('set', 'ComboBox3', rng.choice(("armadura dupla", "Apenas"))))
    return acts


FLANGE = ('edtBf', 'edtHf')


def state(f):
    """What the window model shows but its flange's fields."""
    return ({n: t for n, t in f.text.items() if n not in FLANGE},
            {n: list(ls) for n, ls in f.lines.items()},
            {n: f.is_shown(n) for n in f.WATCH_SHOWN},
            {n: f.is_enabled(n) for n in f.WATCH_ENABLED})


def play(acts, states=None):
    """Does the actions in the window on top, as far as a person can; with
    `states`, notes after each what the window shows and the messages and
    values the scenario expects then."""
    for act in acts:
        if states is not None:
            start = len(S.out)
            play_one(act)
            states.append((act[0], act[1] if act[1] not in FLANGE else None, state(S.form),
                           [l for l in S.out[start:]
                            if l.startswith(('expect ', 'expect-line', 'expect-message'))
                            and not any(n in l for n in FLANGE)]))
        else:
            play_one(act)


def play_one(act):
    if True:
        kind, name, text = act
        if kind in ('calc', 'calc-inputs'):
            calc(inputs=kind == 'calc-inputs')
        elif kind == 'detail':
            detail()
        elif name not in S.form.text or not S.form.reachable(name):
            return  # a field the window has not (the flange's in the rectangle) or hides
        elif kind == 'pick':
            S.pick(name, text)
        elif kind == 'set':
            S.set(name, text)
        elif kind == 'clear':
            S.clear(name)
        elif kind == 'type':
            S.type(name, text)


def random_case(tee_section):
    """The actions of one case: settings, fields, Calcular, Detalhar."""
    acts = random_settings()
    acts += [('set', k, v) for k, v in tee_section]
    acts.append(('calc-inputs' if rng.random() < 0.25 else 'calc', None, None))
    if rng.random() < 0.9:
        acts.append(('detail', None, None))
        r = rng.random()
        if r < 0.15:
            acts.append(('detail', None, None))
        elif r < 0.45:
            # a setting or a field changed after Calcular counts at the next Detalhar
            acts += random_settings() if rng.random() < 0.5 else [('set',) + rng.choice(tee_section)]
            acts.append(('detail', None, None))
    return acts


def random_cases():
    open_tee()
    case = 0
    fill(BASE)
    while len(S.out) < LIMIT:
        case += 1
        S.comment("case %d" % case)
        if rng.random() < 0.1:
            S.close()
            open_tee()
            fill(BASE)
        play(random_case(section()))


def same_cases():
    """Each case in the rectangular window, then in the T window with bf
    typed as bw: the lines the two models write must be the same, but for
    the flange's fields."""
    cases = []
    while sum(len(c) for c in cases) < 60:
        sec = section('same')
        cases.append(random_case(sec))
    for i, acts in enumerate(cases):
        for j, (kind, name, text) in enumerate(acts):
            if kind == 'set' and name == 'edtBw':
                acts.insert(j + 1, ('set', 'edtBf', text))
                break
    seen = {}
    for window, opener in (('rect', open_rect), ('tee', open_tee)):
        S.comment("The cases in the %s window." %
                  ("rectangular detailing" if window == 'rect' else "T detailing, bf = bw,"))
        opener()
        fill(BASE)
        seen[window] = []
        for i, acts in enumerate(cases):
            S.comment("case %d" % (i + 1))
            play(acts, seen[window])
        S.close()
    # The flange's own actions aside, the same state after every action.
    rect, tee = ([x for x in seen[w] if not (x[0] in ('set', 'clear', 'type') and x[1] is None)]
                 for w in ('rect', 'tee'))
    assert len(rect) > 50 and rect == tee, "the T model differs from the rectangle's"


def worked_cases():
    open_tee('btnDETTE')
    S.comment("A T of bw 0,2, h 0,5, bf 0,8, hf 0,1: Ac = 0,16 m², As,min = 2,3 cm²")
    settings("II-  Moderada", "10 mm", "Brita 1  (19mm)")
    fill(BASE + [('edtBw', "0,2"), ('edtH', "0,5"), ('edtD', "0,45"), ('edtBf', "0,8"),
                 ('edtHf', "0,1"), ('edtFCK', "25"), ('edtAST', "2")])
    calc(inputs=True)
    detail()
    S.comment("The web alone would pass: bf equal to bw")
    fill([('edtBf', "0,2")])
    detail()
    S.comment("2,5 cm² lies above the minimum of 2,3: laid out")
    fill([('edtBf', "0,8"), ('edtAST', "2,5")])
    calc()
    detail()
    S.comment("A thinner flange: hf 0,05 gives 1,86875 and 2 cm² passes")
    fill([('edtHf', "0,05"), ('edtAST', "2")])
    calc()
    detail()
    S.comment("The maximum: a web of 0,12 x 0,3 allows 14,4 cm², its flange of 0,4 x 0,08 more")
    fill([('edtBw', "0,12"), ('edtH', "0,3"), ('edtD', "0,25"), ('edtBf', "0,12"),
          ('edtHf', "0,08"), ('edtFCK', "20"), ('edtAST', "15")])
    calc()
    detail()
    fill([('edtBf', "0,4")])
    detail()
    S.comment("With compression steel the compression option counts in the maximum")
    S.pick('ComboBox3', DOUBLE)
    fill([('edtBf', "0,2"), ('edtAST', "12"), ('edtASTLINHA', "12")])
    calc()
    detail()
    fill([('edtBf', "0,6")])
    detail()
    S.comment("A wide web with both steels laid out")
    fill([('edtBw', "0,3"), ('edtH', "0,6"), ('edtD', "0,55"), ('edtBf', "1"), ('edtHf', "0,12"),
          ('edtFCK', "25"), ('edtAST', "12,5"), ('edtASTLINHA', "4,5")])
    calc()
    detail()
    S.pick('ComboBox3', STIRRUPS_ONLY)
    S.comment("A flange narrower than the web takes area away")
    fill([('edtBf', "0,1"), ('edtAST', "3")])
    calc()
    detail()
    S.comment("bf and hf read after d and before the stirrup")
    for field, text in (('edtD', "x"), ('edtBf', ""), ('edtHf', "0.1"), ('edtFIE', "w")):
        fill([(field, text)])
        detail()
    fill([('edtD', "0,55"), ('edtBf', "1"), ('edtHf', "0,12"), ('edtFIE', "5")])
    detail()
    S.comment("Closed and opened by the menu: the T's settings stay")
    S.close()
    open_tee('SeoT2')
    fill(BASE + [('edtBw', "0,25"), ('edtH', "0,6"), ('edtD', "0,55"), ('edtBf', "0,9"),
                 ('edtHf', "0,1"), ('edtFCK', "30"), ('edtAST', "6")])
    calc()
    detail()
    S.close()
    S.comment("The rectangular window keeps its own settings: none picked there")
    open_rect('btnDETREC')
    fill(BASE + [('edtBw', "0,25"), ('edtH', "0,6"), ('edtD', "0,55"), ('edtFCK', "30"),
                 ('edtAST', "6")])
    calc()
    detail()


if worked:
    worked_cases()
elif same:
    same_cases()
else:
    random_cases()
if S.form is not None:
    S.close()
S.raw('expect-no-message')
write_out(S.text(), sys.argv)
