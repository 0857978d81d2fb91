# Writes a scenario that drives the detailing window from the main window:
# the worked layouts, then random sections in one and several layers, odd
# counts, webs too narrow, minimum and maximum steel, compression steel,
# settings picked, typed and kept across openings.
#
#     python3 tests/reference/gen_detail.py worked [FILE]    worked layouts
#     python3 tests/reference/gen_detail.py worked-2 [FILE]  limits, compression,
#                                   areas above the table, reopening
#     python3 tests/reference/gen_detail.py SEED [FILE]      random sections
import os, sys, random
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from detail import (Unit3, Form3, OPTIONS, CLASS_ITEMS, TOL_ITEMS, AGG_ITEMS, DOUBLE,
                    STIRRUPS_ONLY)
from formmodel import Script, num, write_out

arg = sys.argv[1] if len(sys.argv) > 1 else '1'
worked = arg.startswith('worked')
seed = 0 if worked else int(arg)
rng = random.Random(seed)
LIMIT = 1450

unit = Unit3()
S = Script([("Detailing window: worked cases (%s)." % arg if worked else
             "Detailing window: random sections (seed %d)." % seed),
            "Expectations computed by tests/reference/detail.py."])

CLASSES = tuple(t for t, _ in CLASS_ITEMS)
TOLS = tuple(t for t, _ in TOL_ITEMS)
AGGS = tuple(t for t, _ in AGG_ITEMS)
HOSTILE = ('', 'abc', '0', '-0,3', '1E400', '0.2', '1E-400', ' 0,25 ', '1,,2')


def open_window(btn=None):
    S.open(btn or rng.choice(('btnDETREC', 'SeoRetangular2')), Form3(unit))


def fill(values):
    for k, v in values:
        if S.form.reachable(k):
            S.set(k, v)


def calc():
    S.click('Button2', inputs=worked or rng.random() < 0.25)


def detail():
    if S.form.reachable('Button1'):
        S.click('Button1')


def settings(cls=None, tol=None, agg=None):
    for combo, item in (('ComboBox1', cls), ('ComboBox2', tol), ('ComboBox4', agg)):
        if item is not None: S.pick(combo, item)


BASE = [('edtGAMAC', "1,4"), ('edtGAMAS', "1,15"), ('edtFIE', "5")]


def worked_layouts():
    open_window('btnDETREC')
    S.comment("Calcular with nothing typed: the read fails after the blanks are written")
    calc()
    S.comment("Nothing picked in the run: cover 0, spacings of 20 mm and the bar.")
    S.comment("Web of 71,6 mm: two 20 mm bars leave 20 mm between them, the minimum;")
    S.comment("which side of it the binary value falls on decides the layout.")
    fill(BASE + [('edtBw', "0,0716"), ('edtH', "0,5"), ('edtD', "0,45"), ('edtFCK', "25"),
                 ('edtAST', "9,45")])
    calc()
    detail()
    S.comment("Choice 0 at Calcular, then Armadura dupla with no compression option in the run")
    fill([('edtBw', "0,2")])
    calc()
    S.pick('ComboBox3', DOUBLE)
    detail()
    S.pick('ComboBox3', STIRRUPS_ONLY)
    S.comment("One layer: 4 bars of 12,5 mm, d 0,46, a verdict for one layer too")
    settings("II-  Moderada", "10 mm", "Brita 1  (19mm)")
    fill([('edtBw', "0,2"), ('edtH', "0,5"), ('edtD', "0,45"), ('edtFCK', "25"), ('edtAST', "5")])
    calc()
    detail()
    S.comment("d equal to d real: Redimensionar")
    fill([('edtD', "0,46")])
    detail()
    S.comment("One bar over: 7 bars of 10 mm in layers of 3, 2 and 2")
    settings("I -  Fraca", "10 mm")
    fill([('edtBw', "0,15"), ('edtH', "0,4"), ('edtD', "0,35"), ('edtFCK', "20"), ('edtAST', "5,2")])
    calc()
    detail()
    S.comment("Odd count in layers of two: the count raised to 4, held until the next Calcular")
    for d in ("0,26", "0,24"):
        fill([('edtBw', "0,12"), ('edtH', "0,3"), ('edtD', d), ('edtAST', "1,5")])
        calc()
        detail()
        detail()
    S.comment("A single layer shows its spacing unrounded; its verdict replaces the last one")
    fill([('edtAST', "0,5")])
    calc()
    detail()
    S.comment("A change of field after Calcular counts at the next Detalhar")
    fill([('edtD', "0,27")])
    detail()
    S.comment("No room for two bars: class III, 10 mm, Brita 3, stirrup of 10 mm")
    settings("III- Forte", "10 mm", "Brita 3  (38mm)")
    fill([('edtBw', "0,1"), ('edtH', "0,3"), ('edtD', "0,25"), ('edtFCK', "20"),
          ('edtFIE', "10"), ('edtAST', "4")])
    calc()
    detail()
    S.comment("Spacing of 22,8 mm, the minimum with Brita 1, between three 10 mm bars")
    settings("I -  Fraca", "10 mm", "Brita 1  (19mm)")
    fill([('edtBw', "0,1368"), ('edtH', "0,4"), ('edtD', "0,35"), ('edtFIE', "5"), ('edtAST', "2,4")])
    calc()
    detail()
    S.comment("Spacings exactly at the minimum, in binary too: they fit")
    S.comment("bw 0,25, cover 20, stirrup 8: four 25 mm bars 30 mm apart with Brita 2")
    settings("I -  Fraca", "5 mm", "Brita 2  (25mm)")
    fill([('edtBw', "0,25"), ('edtH', "0,5"), ('edtD', "0,45"), ('edtFIE', "8"), ('edtFCK', "25"),
          ('edtAST', "20")])
    calc()
    detail()
    S.comment("cover 25, Brita 0: five 20 mm bars 20 mm apart")
    settings("I -  Fraca", "10 mm", "Brita 0  (9,5mm)")
    fill([('edtAST', "15,75")])
    calc()
    detail()
    S.comment("bw 0,25, cover 25, stirrup 4, Brita 1: six 12,5 mm bars 22,8 mm apart,")
    S.comment("114/5 against 1,2 x 19 differing in the last bits: one layer of six")
    settings("I -  Fraca", "10 mm", "Brita 1  (19mm)")
    fill([('edtBw', "0,25"), ('edtFIE', "4"), ('edtAST', "7,5")])
    calc()
    detail()
    S.comment("bw 0,24995: 22,79 mm, short of the minimum: five to a layer")
    fill([('edtBw', "0,24995")])
    calc()
    detail()


def worked_limits():
    open_window('SeoRetangular2')
    settings("II-  Moderada", "10 mm", "Brita 1  (19mm)")
    S.comment("Minimum: 3,75 cm² below 4,14 cm²; then a layout that passes hides the notes")
    fill(BASE + [('edtBw', "0,3"), ('edtH', "0,8"), ('edtD', "0,75"), ('edtFCK', "30"),
                 ('edtAST', "3,7")])
    calc()
    detail()
    fill([('edtFCK', "20")])
    detail()
    S.comment("Maximum: 15,75 cm² above 14,4 cm²")
    fill([('edtBw', "0,12"), ('edtH', "0,3"), ('edtD', "0,25"), ('edtFCK', "20"), ('edtAST', "15")])
    calc()
    detail()
    S.comment("The compression option counts in the maximum")
    S.pick('ComboBox3', DOUBLE)
    fill([('edtAST', "10"), ('edtASTLINHA', "5")])
    calc()
    detail()
    S.comment("Both within the maximum: tension in Memo1, compression in Memo2")
    fill([('edtBw', "0,25"), ('edtH', "0,6"), ('edtD', "0,55"), ('edtAST', "12,5"),
          ('edtASTLINHA', "4,5")])
    calc()
    detail()
    S.comment("Areas above the table: As, then As' alone; Detalhar disabled")
    fill([('edtAST', "46,7")])
    calc()
    fill([('edtAST', "40"), ('edtASTLINHA', "40,5")])
    calc()
    fill([('edtASTLINHA', "2")])
    calc()
    detail()
    S.comment("A failed Calcular blanks the results and keeps the options for Detalhar")
    fill([('edtAST', "abc")])
    calc()
    detail()
    S.comment("gamma c 0: Detalhar stops at the minimum steel, nothing written")
    fill([('edtGAMAC', "0")])
    detail()
    fill([('edtGAMAC', "1,4"), ('edtAST', "8")])
    calc()
    detail()
    S.comment("Closed and opened again: the settings and the choice stay, the combos start over;")
    S.comment("the hidden, empty As' field is read")
    S.close()
    open_window('btnDETREC')
    fill(BASE + [('edtBw', "0,25"), ('edtH', "0,6"), ('edtD', "0,55"), ('edtFCK', "25"),
                 ('edtAST', "8")])
    calc()
    S.comment("Choice 0, Calcular, then Armadura dupla: the compression option of the last")
    S.comment("Calcular made with the choice 1, in the earlier window")
    S.pick('ComboBox3', STIRRUPS_ONLY)
    calc()
    detail()
    S.pick('ComboBox3', DOUBLE)
    detail()
    fill([('edtASTLINHA', "1,5")])
    calc()
    detail()
    S.comment("Settings that are no items leave the values; the empty tolerance item too")
    S.set('ComboBox1', "I-  Fraca")
    S.pick('ComboBox2', "")
    S.set('ComboBox4', "Brita 1 (19mm)")
    detail()
    S.clear('ComboBox2')
    S.type('ComboBox2', "5 mm")
    detail()


def area_text():
    r = rng.random()
    if r < 0.1:
        return num(rng.choice(OPTIONS)[2], 2)          # a listed area
    if r < 0.3:
        return num(rng.uniform(0.2, 4), 2)
    if r < 0.8:
        return num(rng.uniform(4, 16), 2)
    if r < 0.95:
        return num(rng.uniform(16, 40), 2)
    return num(rng.uniform(40, 50), 1)


def section():
    bw = rng.choice([rng.uniform(0.10, 0.20), rng.uniform(0.12, 0.40)])
    h = rng.uniform(0.30, 0.90)
    As = area_text()
    v = [('edtBw', num(bw, 2 if rng.random() < 0.7 else 3)), ('edtH', num(h, 2)),
         ('edtD', num(h - rng.uniform(0.03, 0.07), 2)),
         ('edtFIE', rng.choice(['5', '5', '6,3', '8', '10'])),
         ('edtFCK', str(rng.choice([20, 25, 30, 35, 40, 50]))),
         ('edtGAMAC', rng.choice(['1,4', '1,4', '1,3', '1,5'])),
         ('edtGAMAS', rng.choice(['1,15', '1,15', '1,1'])),
         ('edtAST', As)]
    # with As above the table the compression field is left as it was, so
    # that its option text does not hang on whether the search goes on to it
    if S.form.reachable('edtASTLINHA') and float(As.replace(',', '.')) <= 40:
        v.append(('edtASTLINHA', area_text() if rng.random() < 0.8 else num(rng.uniform(0.3, 3), 2)))
    rng.shuffle(v)
    if rng.random() < 0.1:
        i = rng.randrange(len(v))
        v[i] = (v[i][0], rng.choice(HOSTILE))
    return v


def combo_change(name, items, nonitems):
    r = rng.random()
    if r < 0.3:
        S.pick(name, rng.choice(items))
    elif r < 0.36:
        S.set(name, rng.choice(nonitems))
    elif r < 0.42:
        S.clear(name)
        S.type(name, rng.choice([i for i in items if i]))


def random_settings():
    combo_change('ComboBox1', CLASSES, ("I-  Fraca", "II - Moderada", "iii- forte", ""))
    combo_change('ComboBox2', TOLS + ("",), ("5mm", "10", "10 mm "))
    combo_change('ComboBox4', AGGS, ("Brita 1 (19mm)", "brita 2  (25mm)", "Brita"))
    r = rng.random()
    if r < 0.2:
        S.pick('ComboBox3', rng.choice((DOUBLE, STIRRUPS_ONLY)))
    elif r < 0.25:
        S.set('ComboBox3', rng.choice(("armadura dupla", "Apenas")))


def random_cases():
    open_window()
    case = 0
    first = True
    while len(S.out) < LIMIT:
        case += 1
        S.comment("case %d" % case)
        if rng.random() < 0.1:
            S.close()
            open_window()
            first = True
        if first:
            fill(BASE)
            first = False
        random_settings()
        fill(section())
        calc()
        if rng.random() < 0.9:
            detail()
            r = rng.random()
            if r < 0.15:
                detail()
            elif r < 0.45:
                # a setting or a field changed after Calcular counts at the next Detalhar
                if rng.random() < 0.5:
                    random_settings()
                else:
                    fill([rng.choice(section())])
                detail()


if arg == 'worked':
    worked_layouts()
elif arg == 'worked-2':
    worked_limits()
else:
    random_cases()
S.close()
S.raw('expect-no-message')
write_out(S.text(), sys.argv)
