# Writes a scenario that drives the section characteristics window from the
# main window: the worked cases, then random rectangles and T sections,
# simple and double, read several times, the row buttons in chain and out of
# order, non-item combo texts, bad fields, and the window closed and opened
# again so that the values kept by its unit show through.
#
#     python3 tests/reference/gen_sect.py worked [FILE]     worked rectangles
#     python3 tests/reference/gen_sect.py worked-tee [FILE] worked T sections,
#                                 non-item texts, failures, reopening
#     python3 tests/reference/gen_sect.py SEED [FILE]     random sections
import os, sys, random
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sect import Unit5, Form5, ROWS, RECT_ITEM, TEE_ITEM
from formmodel import Script, num, write_out

arg = sys.argv[1] if len(sys.argv) > 1 else '1'
worked = arg.startswith('worked')
seed = 0 if worked else int(arg)
rng = random.Random(seed)
LIMIT = 1450

unit = Unit5()
S = Script([("Section characteristics window: worked cases." if worked else
             "Section characteristics window: random sections (seed %d)." % seed),
            "Expectations computed by tests/reference/sect.py."])

OPENERS = ('btnVERRET', 'btnVERTE')
HOSTILE = ('', 'abc', '0', '-0,2', '1E400', '0.5', '1E-400', ' 0,3 ', '2,5,1')


def open_window(btn=None):
    S.open(btn or rng.choice(OPENERS), Form5(unit))


def fill(values):
    """Types each value whose field a person can reach, in the given order."""
    for k, v in values:
        if S.form.reachable(k):
            S.set(k, v)


def read():
    # the reading changes the two result panels and btnA; the inputs stay
    S.click('Button1', inputs=worked or rng.random() < 0.2)
    for p in ('Panel4', 'Panel5'):
        line = 'expect-shown %s %s' % (p, 'yes' if S.form.is_shown(p) else 'no')
        if line not in S.recent: S.flag(line)


def rows(seq):
    for b in seq:
        if S.form.reachable(b):
            S.click(b)


def case_values(tee, double):
    bw = rng.uniform(0.12, 0.40)
    h = rng.uniform(0.30, 1.00)
    d = h - rng.uniform(0.03, 0.07)
    v = [('edtbw', num(bw, 2)), ('edth', num(h, 2))]
    if tee:
        v += [('edtbf', num(bw + rng.uniform(0.10, rng.choice((0.5, 1.2))), 2)),
              ('edthf', num(rng.uniform(0.05, 0.20), 2))]
    v += [('edtd', num(d, 3)), ('edtdlinha', num(rng.uniform(0.03, 0.06), 3)),
          ('edtfck', str(rng.choice([20, 25, 27, 30, 35, 40, 45, 50]))),
          ('edtes', rng.choice(['210000', '2,1E5', '200000', '205000'])),
          ('edtgamac', rng.choice(['1,4', '1,4', '1,5', ''])),
          ('edtAS', num(rng.uniform(0.5, 40.0 if tee else 30.0), 2))]
    if double:
        v.append(('edtASLINHA', num(rng.uniform(0.5, 10.0), 2)))
    rng.shuffle(v)
    if rng.random() < 0.12:
        i = rng.randrange(len(v))
        v[i] = (v[i][0], rng.choice(HOSTILE))
    return v


def choose_combo(name, items, nonitems):
    r = rng.random()
    if r < 0.55:
        S.pick(name, rng.choice(items))
    elif r < 0.65:
        S.set(name, rng.choice(nonitems))
    elif r < 0.75:
        S.clear(name)
        S.type(name, rng.choice(items))
    elif r < 0.8:
        S.type(name, rng.choice(('x', ' ', 's')))


def row_sequence():
    r = rng.random()
    if r < 0.55:
        return list(ROWS)
    if r < 0.7:
        return list(ROWS[:rng.randint(0, 3)])
    return [rng.choice(ROWS) for _ in range(rng.randint(1, 6))]


# ---- worked cases --------------------------------------------------------


def worked_cases():
    open_window('btnVERRET')
    S.comment("Before any choice in the run: the reading stops at the hidden, empty bw;")
    S.comment("the row buttons are still enabled from creation and work on zeros.")
    read()
    rows(['btnA', 'btnYS', 'btnYI', 'btnI'])

    S.comment("20 x 60 rectangle, simple: Mr 48,6")
    S.pick('ComboBox2', RECT_ITEM)
    S.pick('ComboBox1', "Simples")
    fill([('edtbw', "0,2"), ('edth', "0,6"), ('edtd', "0,55"), ('edtdlinha', "0,05"),
          ('edtfck', "27"), ('edtes', "210000"), ('edtAS', "10")])
    read()
    rows(ROWS)
    S.comment("The same with compression steel: Mr unchanged, x_II changes")
    S.pick('ComboBox1', "Dupla")
    fill([('edtASLINHA', "3")])
    read()
    rows(ROWS)
    S.comment("Back to simple: As' is 0 again")
    S.pick('ComboBox1', "Simples")
    read()
    rows(['btnYS', 'btnA', 'btnYS', 'btnYI', 'btnI', 'btnI'])

    S.comment("20 x 50 rectangle, simple and double")
    fill([('edth', "0,5"), ('edtd', "0,45"), ('edtfck', "25")])
    read()
    rows(ROWS)
    S.pick('ComboBox1', "Dupla")
    fill([('edtASLINHA', "3")])
    read()
    rows(ROWS)



def worked_tee():
    open_window('btnVERTE')
    S.comment("T section with the root below the flange; gross depths rounded feed I_I")
    S.pick('ComboBox2', TEE_ITEM)
    S.pick('ComboBox1', "Simples")
    fill([('edtbw', "0,2"), ('edth', "0,6"), ('edtbf', "0,8"), ('edthf', "0,1"), ('edtd', "0,55"),
          ('edtdlinha', "0,05"), ('edtfck', "30"), ('edtes', "210000"), ('edtAS', "12")])
    read()
    rows(ROWS)
    S.comment("T section whose root lies within the flange: the rectangle of width bf")
    fill([('edtbf', "1"), ('edthf', "0,15"), ('edtAS', "5")])
    read()
    rows(ROWS)
    S.comment("T with hf 0: a rectangle of bw, the T factor stays")
    fill([('edthf', "0"), ('edtfck', "27"), ('edtAS', "10")])
    read()
    rows(ROWS)
    S.comment("Non-item texts: the section combo blanks and disables, the steel combo disables")
    S.set('ComboBox2', "Seção tê")
    S.set('ComboBox1', "dupla")
    S.comment("A new reading enables btnA only; the others stay disabled")
    read()
    rows(ROWS)
    S.comment("Failures: fck 0, fck negative, bw 0, a letter in d'")
    for k, v in (('edtfck', "0"), ('edtfck', "-5"), ('edtbw', "0"), ('edtdlinha', "x")):
        fill([('edtbw', "0,2"), ('edtfck', "30"), ('edtdlinha', "0,05")])
        fill([(k, v)])
        read()
        rows(['btnA', 'btnYS'])
    fill([('edtdlinha', "0,05")])

    S.comment("Closed and opened again: kinds and values stay, fields are hidden and empty")
    S.close()
    open_window('btnVERTE')
    read()
    rows(['btnI', 'btnYI', 'btnYS', 'btnA'])


# ---- random sections -----------------------------------------------------


def random_cases():
    open_window()
    case = 0
    while len(S.out) < LIMIT:
        case += 1
        S.comment("case %d" % case)
        if rng.random() < 0.12:
            S.close()
            open_window()
            if rng.random() < 0.4:
                S.comment("reading in the fresh window before any choice in it")
                read()
                rows(row_sequence())
        f = S.form
        choose_combo('ComboBox2', (RECT_ITEM, TEE_ITEM), ("Seção", "seção retangular", "Tê", "Seção T"))
        choose_combo('ComboBox1', ("Simples", "Dupla"), ("simples", "Dupl", "Dupla "))
        tee = f.reachable('edtbf')
        double = f.reachable('edtASLINHA')
        fill(case_values(tee, double))
        for i in range(rng.choice([1, 1, 2])):
            if i:
                # a new reading with one field changed
                fill([rng.choice(case_values(tee, double))])
            read()
            rows(row_sequence())


if arg == 'worked':
    worked_cases()
elif arg == 'worked-tee':
    worked_tee()
else:
    random_cases()
S.close()
S.raw('expect-no-message')
write_out(S.text(), sys.argv)
