# Writes a scenario that drives the T crack-width window from the main
# window's T column: T sections whose Stage II neutral axis lies in the
# flange or in the web, sections without a flange (bf = bw, hf = 0) checked
# in the rectangular window too with the same texts, the cracking moment of
# a T against the section characteristics window, the class picked or not,
# bad fields.
#
#     python3 tests/reference/gen_tcrack.py worked [FILE]     the worked cases
#     python3 tests/reference/gen_tcrack.py SEED [FILE]       random sections
#     python3 tests/reference/gen_tcrack.py same-SEED [FILE]  random sections
#         without a flange, each checked in both windows
#     python3 tests/reference/gen_tcrack.py neg-SEED [FILE]   random sections
#         under a negative moment (the flange in tension); those without a
#         flange checked in the rectangular window too
import os, sys, random
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ref import show
from crack import Unit6, Unit8, Form6, Form8, CLASSES, NEGATIVE
from sect import Unit5, Form5, TEE_ITEM
from formmodel import Script, num, write_out

arg = sys.argv[1] if len(sys.argv) > 1 else '1'
worked = arg == 'worked'
same = arg.startswith('same-')
negative = arg.startswith('neg-')
seed = 0 if worked else int(arg[5:] if same else arg[4:] if negative else arg)
rng = random.Random(seed)
LIMIT = 1600

unit6, unit8, unit5 = Unit6(), Unit8(), Unit5()
if worked:
    title = "T crack-width window: worked cases."
elif same:
    title = ("T crack-width window without a flange against the rectangular window: "
             "random sections (seed %d)." % seed)
elif negative:
    title = ("T crack-width window under a negative moment, the flange in tension: "
             "random sections (seed %d)." % seed)
else:
    title = "T crack-width window: random sections (seed %d)." % seed
S = Script([title, "Expectations computed by tests/reference/crack.py (and sect.py)."])

ITEMS = tuple(c for c, _ in CLASSES)
HOSTILE = ('', 'abc', '0', '-1', '1E400', '0.4', '1E-400', ' 2 ', '1,2,3')
# The results both windows show.
RESULTS = ('edtmr', 'edtNOTA1', 'edtwk', 'edtwklim', 'edtNOTA2')


def open_tee():
    S.open('Button3', Form8(unit8))


def open_rect():
    S.open('Button2', Form6(unit6))


def fill(values):
    for k, v in values:
        S.set(k, v)


def check():
    S.click('Button2', inputs=worked or rng.random() < 0.25)


def scratch(values, form=Form8, unit=Unit8):
    """The check of these texts in a scratch window of a fresh unit."""
    f = form(unit())
    for k, v in values: f.text[k] = v
    f.click('Button2')
    return f


def axis_case(values):
    """Where the Stage II neutral axis of these texts lies: 'flange', 'web',
    'rect' (no flange) or None when the check stops before it."""
    v = scratch([(k, x) for k, x in values if k != 'edtMD'] + [('edtMD', '0')]).unit.v
    if 'III' not in v: return None
    if v['hf'] == 0: return 'rect'
    return 'web' if v['xII'] > v['hf'] else 'flange'


def moments(d):
    g1 = rng.uniform(10, 250)
    g2 = rng.uniform(0, 0.5) * g1
    q = rng.uniform(0, 1.0) * g1
    return g1, g2, q


def section(kind):
    """Texts of a T whose neutral axis lies where `kind` asks ('flange',
    'web'), or of a section without a flange ('bf=bw', 'hf=0')."""
    for _ in range(200):
        bw = rng.uniform(0.12, 0.35)
        h = rng.uniform(0.35, 1.10)
        d = h - rng.uniform(0.03, 0.07)
        hf = rng.uniform(0.06, 0.20)
        if kind == 'flange':
            bf = bw + rng.uniform(0.5, 1.6)
        else:
            bf = bw + rng.uniform(0.05, 0.6)
        fck = rng.choice([20, 25, 30, 35, 40, 45, 50])
        g1, g2, q = moments(d)
        As = (g1 + g2 + q) * 1.4 / (0.85 * d * 43.5) * rng.uniform(0.6, 1.5)
        if kind == 'web':
            As *= rng.uniform(1.0, 2.5)
        v = [('edtmg1', num(g1, 1)), ('edtmg2', num(g2, 1)), ('edtmq', num(q, 1)),
             ('edtBw', num(bw, 2)), ('edtH', num(h, 2)), ('edtD', num(d, 2)),
             ('edtBf', num(bf, 2)), ('edtHf', num(hf, 2)),
             ('edtFCK', str(fck)), ('edtGAMAC', rng.choice(['1,4', '1,4', '1,3'])),
             ('edtes', rng.choice(['210000', '2,1E5', '200000'])),
             ('edtps1', rng.choice(['0,3', '0,4', '0,6', '0,7', '0', '0,5'])),
             ('edtFIB', rng.choice(['8', '10', '12,5', '16', '20', '25'])),
             ('edtAS', num(max(As, 0.5), 2))]
        if kind == 'bf=bw':
            v[6] = ('edtBf', v[3][1])
        elif kind == 'hf=0':
            v[7] = ('edtHf', rng.choice(['0', '0,0']))
        found = axis_case(v)
        want = 'rect' if kind in ('bf=bw', 'hf=0') else kind
        if found == want:
            return v
    raise RuntimeError('no section of kind ' + kind)


def with_md(v):
    """The texts with Md: mostly cracking, sometimes below Mr or equal to it."""
    Mr = scratch(v + [('edtMD', '0')]).unit.v.get('Mr')
    g1, g2, q = (float(dict(v)[k].replace(',', '.')) for k in ('edtmg1', 'edtmg2', 'edtmq'))
    r = rng.random()
    if Mr is None or r < 0.65:
        Md = num(1.4 * (g1 + g2 + q), 1)
    elif r < 0.85:
        Md = num((Mr or 1) * rng.uniform(0.3, 0.98), 1)    # below Mr: no crack
    else:
        Md = show(Mr)                                   # equal to Mr: cracks
    return v + [('edtMD', Md)]


def class_choice(items=ITEMS):
    r = rng.random()
    if r < 0.4:
        item = rng.choice(items)
        S.pick('ComboBox7', item)
        return item
    if r < 0.5:
        S.set('ComboBox7', rng.choice(("I -  Fraca", "Classe II", "ii-  moderada", "")))
    return None


def same_in_the_rectangle(v, cls):
    """The texts without bf and hf checked in the rectangular window, with
    the class of the T window picked there too: the same results."""
    tee = S.form
    S.close()
    open_rect()
    if cls:
        S.pick('ComboBox7', cls)
    else:
        # the rectangle's limit set as the T window's is
        lim = unit8.wklim
        item = next((c for c, l in CLASSES if l == lim), None)
        if item: S.pick('ComboBox7', item)
    fill([(k, x) for k, x in v if k not in ('edtBf', 'edtHf', 'ComboBox8')])
    check()
    if unit6.wklim == unit8.wklim:
        assert all(S.form.text[n] == tee.text[n] for n in RESULTS), (v, cls)
    S.close()
    open_tee()


def mr_in_the_section_window(v):
    """The cracking moment of a T as the section characteristics window shows
    it for the same section, simple steel: the same Mr."""
    tee = S.form
    S.close()
    S.open('btnVERTE', Form5(unit5))
    S.pick('ComboBox2', TEE_ITEM)
    S.pick('ComboBox1', "Simples")
    t = dict(v)
    fill([('edtbw', t['edtBw']), ('edth', t['edtH']), ('edtd', t['edtD']),
          ('edtdlinha', '0,04'), ('edtbf', t['edtBf']), ('edthf', t['edtHf']),
          ('edtfck', t['edtFCK']), ('edtes', t['edtes']), ('edtAS', t['edtAS'])])
    S.click('Button1')
    assert S.form.text['edtmr'] == tee.text['edtmr'], v
    S.close()
    open_tee()


WORKED_WEB = [('edtBw', "0,2"), ('edtH', "0,6"), ('edtBf', "0,8"), ('edtHf', "0,1"),
              ('edtD', "0,55"), ('edtFCK', "30"), ('edtGAMAC', "1,4"), ('edtes', "2,1E5"),
              ('edtAS', "12"), ('edtFIB', "16"), ('edtmg1', "80"), ('edtmg2', "20"),
              ('edtmq', "40"), ('edtps1', "0,4"), ('edtMD', "190")]
WORKED_FLANGE = [('edtBf', "1,2"), ('edtHf', "0,15"), ('edtAS', "6")]


def worked_cases():
    open_tee()
    S.comment("No class picked yet in the run: the limit is 0")
    fill(WORKED_WEB)
    check()
    S.comment("Class II; the neutral axis passes the flange (x_II > hf): I_II of the T")
    S.pick('ComboBox7', "II-  Moderada")
    check()
    S.comment("A wide flange and less steel: the neutral axis within the flange")
    fill(WORKED_FLANGE)
    check()
    S.comment("Md below Mr: no crack; the width, limit and verdict are emptied")
    fill([('edtMD', "20")])
    check()
    S.comment("Md equal to the stored Mr: the cracked branch")
    fill([('edtMD', S.form.text['edtmr'])])
    check()
    S.comment("bf = bw: no flange, the rectangle's results (alpha 1.5)")
    fill([('edtBf', "0,2"), ('edtMD', "190")])
    check()
    S.comment("hf = 0: no flange either")
    fill([('edtBf', "0,8"), ('edtHf', "0")])
    check()
    S.comment("A flange narrower than the web is taken as typed")
    fill([('edtBf', "0,15"), ('edtHf', "0,1")])
    check()
    S.comment("Failures, in reading order, each after the one before is mended")
    fill(WORKED_WEB)
    for k, bad, good in (('edtBw', "", "0,2"), ('edtH', "x", "0,6"), ('edtBf', "", "0,8"),
                         ('edtHf', "h", "0,1"), ('edtBf', "1E400", "0,8"),
                         ('edtGAMAC', "a", "1,4"), ('edtes', "0.2", "210000"),
                         ('edtFCK', "0", "30"), ('edtD', "-", "0,55"), ('edtAS', "", "12"),
                         ('edtBw', "0", "0,2"), ('edtH', "0", "0,6"), ('edtFIB', "0", "16"),
                         ('edtMD', "", "190"), ('edtps1', "", "0,4")):
        fill([(k, bad)])
        check()
        fill([(k, good)])
    check()
    S.comment("The same section, no flange, in the rectangular window: the same results")
    fill([('edtBf', "0,2")])
    check()
    same_in_the_rectangle(WORKED_WEB[:2] + [('edtBf', "0,2"), ('edtHf', "0,1")] + WORKED_WEB[4:],
                          "II-  Moderada")
    S.comment("Closed and opened again: the limit of class II stays, the combo starts over")
    fill(WORKED_WEB)
    check()
    S.comment("The T's cracking moment is the section characteristics window's")
    mr_in_the_section_window(WORKED_WEB)


def random_cases():
    open_tee()
    case = 0
    while len(S.out) < LIMIT:
        case += 1
        kind = rng.choice(('flange', 'web', 'web', 'flange', 'bf=bw', 'hf=0'))
        S.comment("case %d: %s" % (case, kind))
        if rng.random() < 0.1:
            S.close()
            open_tee()
        cls = class_choice()
        v = with_md(section(kind))
        shown = list(v)
        rng.shuffle(shown)
        if rng.random() < 0.1:
            i = rng.randrange(len(shown))
            shown[i] = (shown[i][0], rng.choice(HOSTILE))
        fill(shown)
        check()
        if shown != v:
            fill(v)
            check()
        if kind in ('bf=bw', 'hf=0') and rng.random() < 0.6:
            same_in_the_rectangle(v, cls)
        elif kind in ('flange', 'web') and rng.random() < 0.15:
            mr_in_the_section_window(v)


def same_cases():
    """Each section without a flange checked in the T window, then in the
    rectangular window with the same texts and class."""
    open_tee()
    case = 0
    while len(S.out) < LIMIT:
        case += 1
        kind = rng.choice(('bf=bw', 'bf=bw', 'hf=0'))
        S.comment("case %d: %s" % (case, kind))
        cls = rng.choice(ITEMS)
        S.pick('ComboBox7', cls)
        v = with_md(section(kind))
        rng.shuffle(v)
        fill(v)
        check()
        same_in_the_rectangle(v, cls)


def negative_cases():
    """T sections under a negative moment; without a flange they give the
    rectangle's results, and the rectangular window shows them too."""
    open_tee()
    case = 0
    while len(S.out) < LIMIT:
        case += 1
        kind = rng.choice(('flange', 'web', 'web', 'bf=bw', 'hf=0'))
        S.comment("case %d: %s, negative moment" % (case, kind))
        if rng.random() < 0.1:
            S.close()
            open_tee()
        cls = class_choice()
        v = with_md(section(kind) + [('ComboBox8', NEGATIVE)])
        shown = list(v)
        rng.shuffle(shown)
        if rng.random() < 0.1:
            i = rng.randrange(len(shown))
            shown[i] = (shown[i][0], rng.choice(HOSTILE))
        fill(shown)
        S.raw('expect Label84 "%s"' % S.form.caption84())
        check()
        if shown != v:
            fill(v)
            check()
        if kind in ('bf=bw', 'hf=0') and rng.random() < 0.6:
            same_in_the_rectangle(v, cls)


if worked:
    worked_cases()
elif negative:
    negative_cases()
elif same:
    same_cases()
else:
    random_cases()
S.close()
S.raw('expect-no-message')
write_out(S.text(), sys.argv)
