# Checks of the reference models against the known values and worked cases
# of the number rules, the section characteristics, crack-width and
# detailing windows. Run: python3 tests/reference/selftest_windows.py
import os, sys
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ref import Fault, E, read, store, show, r2, r3
import sect, crack, detail
from sect import Unit5, Form5, TABLE
from crack import Unit6, Form6, Unit8, Form8
from detail import Unit3, Form3, SEP

checks = 0


def eq(got, want, what=''):
    global checks
    checks += 1
    assert got == want, '%s: expected %r, got %r' % (what, want, got)


def fails(text):
    try:
        store(read(text))
    except Fault as f:
        return str(f)
    return None


# ---- numbers -------------------------------------------------------------

for text, value in ((" 0,25 ", 0.25), ("+2", 2.0), ("-2,50", -2.5), (",5", 0.5), ("5,", 5.0),
                    (",", 0.0), ("-,", 0.0), ("2,5E+1", 25.0), ("1e-2", 0.01), ("1E", 1.0),
                    ("1E-400", 0.0)):
    eq(store(read(text)), value, 'read ' + text)
eq(show(store(read("-,"))), "0", 'show -,')
for text in ("0.25", "1.000", "- 2", "2, 5", "2 5", "\t1", "1,2,3", "1E5000", "abc", ""):
    eq(fails(text), "'%s' is not a valid floating point value." % text, 'not a number ' + text)
eq(fails("1E400"), "Floating point overflow.", '1E400')
for value, text in ((0.0, "0"), (-0.0, "0"), (5.0, "5"), (120.0, "120"), (-3.25, "-3,25"),
                    (2.5, "2,5"), (0.0001, "0,0001"), (0.000123, "0,000123"), (0.00001, "1E-5"),
                    (0.0000123, "1,23E-5"), (1e14, "100000000000000"), (1e15, "1E15"),
                    (999999999999999.9, "1E15"), (1.5e20, "1,5E20"), (1 / 3, "0," + "3" * 15),
                    (2 / 3, "0," + "6" * 14 + "7"), (0.1 + 0.2, "0,3")):
    eq(show(value), text, 'show %r' % value)
for x, want in ((0.125, 0.12), (0.375, 0.38), (-0.125, -0.12), (0.285, 0.28)):
    eq(r2(x), want, 'RoundTo2 %r' % x)
for x, want in ((0.0625, 0.062), (0.0025, 0.002), (0.0035, 0.004)):
    eq(r3(x), want, 'RoundTo3 %r' % x)

# ---- section characteristics ----------------------------------------------


def form5(unit, kind, steel, **fields):
    f = Form5(unit)
    f.pick('ComboBox2', kind)
    f.pick('ComboBox1', steel)
    for k, v in fields.items(): f.set(k, v)
    return f


u5 = Unit5()
# the run's first window, before any choice: the reading stops at bw
f = Form5(u5)
f.click('Button1')
eq(f.messages, ["'' is not a valid floating point value."], 'first reading')
eq((f.is_shown('Panel4'), f.is_shown('Panel5')), (True, True), 'panels shown')
eq([f.is_enabled(b) for b in sect.ROWS], [True] * 4, 'row buttons at creation')
f.messages = []
f.click('btnA')
eq([f.text[n] for n in TABLE[:3]], ['0', '0', '0'], 'areas of nothing')
f.click('btnYS')
eq(f.messages, ["Invalid floating point operation."], 'depth over a zero area')

# 20 x 60 rectangle, simple: Mr 48,6
f = form5(u5, "Seção Retangular", "Simples", edtbw="0,2", edth="0,6", edtd="0,55",
          edtdlinha="0,05", edtfck="27", edtes="210000", edtAS="10")
f.click('Button1')
eq(f.messages, [], 'rectangle read')
eq(u5.v['fct'], 2.7, 'fct,m of 27 MPa')
eq(u5.v['yiI'], 30.0, 'yi_I'); eq(u5.v['II'], 20 * 60 ** 3 / 12, 'I_I')
eq(f.text['edtmr'], "48,6", 'Mr')
eq(f.is_enabled('btnA'), True, 'btnA after reading')
x_simple = u5.v['xII']
f.pick('ComboBox1', "Dupla")
eq(f.is_shown('Panel4'), False, 'Mr hidden by a reinforcement pick')
f.set('edtASLINHA', "3")
f.click('Button1')
eq(f.text['edtmr'], "48,6", 'Mr with compression steel')
assert u5.v['xII'] != x_simple
f.pick('ComboBox1', "Simples")
f.click('Button1')
eq(u5.v['Asl'], 0.0, "As' back to 0"); eq(u5.v['xII'], x_simple, 'x_II back')

# 20 x 50 rectangle: rows in chain
f = form5(u5, "Seção Retangular", "Simples", edtbw="0,2", edth="0,5", edtd="0,45",
          edtdlinha="0,05", edtfck="25", edtes="210000", edtAS="10")
f.click('Button1')
for b in sect.ROWS: f.click(b)
eq(f.messages, [], 'rectangle rows')
eq((f.text['edtYS1'], f.text['edtYI1']), ("25", "25"), 'gross depths')
eq(f.text['edtYS3'], "16", 'x_II of the worked case')
eq(f.text['edtYI3'], "34", 'h - x_II')
ys_h = read(f.text['edtYS2']); yi_h = read(f.text['edtYI2'])
assert ys_h > 25 and yi_h < 25 and abs((ys_h - 25) - (25 - yi_h)) < E('0.011')
simple = {n: read(f.text[n]) for n in TABLE}
f.pick('ComboBox1', "Dupla")
f.set('edtASLINHA', "3")
f.click('Button1')
for b in sect.ROWS: f.click(b)
dbl = {n: read(f.text[n]) for n in TABLE}
for n in ('edtA1', 'edtYS1', 'edtYI1', 'edtI1'): eq(dbl[n], simple[n], 'gross ' + n)
assert dbl['edtYS2'] < simple['edtYS2'] and dbl['edtYS3'] < simple['edtYS3']
for n in ('edtA2', 'edtA3', 'edtI2', 'edtI3'): assert dbl[n] > simple[n], n
# the same button twice gives the same texts
before = dict(f.text); f.click('btnI'); eq(f.text, before, 'second press')

# T section, root below the flange; gross depths rounded feed the inertia
f = form5(u5, "Seção Tê", "Simples", edtbw="0,2", edth="0,6", edtbf="0,8", edthf="0,1",
          edtd="0,55", edtdlinha="0,05", edtfck="30", edtes="210000", edtAS="12")
f.click('Button1')
assert u5.v['xII'] > u5.v['hf']
assert abs(u5.v['II'] - 615000) < 1e-6, 'exact G4'
for b in sect.ROWS: f.click(b)
eq((f.text['edtYS1'], f.text['edtYI1']), ("21,67", "38,33"), 'T gross depths')
eq(f.text['edtI1'], "615000,02", 'T inertia from rounded depths')
eq(f.text['edtA1'], "1800", 'T area')

# T whose root lies in the flange: the rectangle of width bf
ae = sect.alpha_e(210000.0, sect.ecs(30.0))
eq(r2(sect.s1_plain(20.0, 100.0, 15.0, 55.0, 0.0, ae, 5.0, 0.0)), 8.46, 'root as written')
eq(r2(sect.s1(20.0, 100.0, 15.0, 55.0, 0.0, ae, 5.0, 0.0)), 6.27, 'root in the flange')
f = form5(u5, "Seção Tê", "Simples", edtbw="0,2", edth="0,6", edtbf="1", edthf="0,15",
          edtd="0,55", edtdlinha="0", edtfck="30", edtes="210000", edtAS="5")
f.click('Button1')
x = u5.v['xII']; bf = u5.v['bf']; d = u5.v['d']
assert x <= u5.v['hf'] and sect.s1_plain(u5.v['bw'], bf, u5.v['hf'], d, 0.0, ae, 5.0, 0.0) > x
eq(u5.v['III'], store(E(x) ** 2 * (E(bf) * x) / 3 + (E(x) - d) ** 2 * ae * 5), 'I_II of bf')
for b in sect.ROWS: f.click(b)
eq(f.text['edtYS3'], "6,27", 'mended depth shown')
# T with hf 0: a rectangle of bw, alpha stays 1.2
f = form5(u5, "Seção Tê", "Simples", edtbw="0,2", edth="0,6", edtbf="0,8", edthf="0",
          edtd="0,55", edtdlinha="0,05", edtfck="27", edtes="210000", edtAS="10")
f.click('Button1')
eq(u5.v['bf'], 20.0, 'bf = bw'); eq(f.text['edtmr'], show(r2(48.6 * 1.2 / 1.5)), 'Mr with 1.2')
# a non-item text in the section combo
f.set('ComboBox2', "Seção tê")
eq(u5.v['sk'], 2, 'kind kept'); eq(f.text['edtA1'], ' ', 'table blanked')
eq([f.is_enabled(b) for b in sect.ROWS], [False] * 4, 'row buttons disabled')
# reopening: the kinds stay, the fields are hidden and empty
f = Form5(u5)
f.click('Button1')
eq(f.messages, ["'' is not a valid floating point value."], 'reopened reading')
# failures
f = form5(u5, "Seção Retangular", "Simples", edtbw="0,2", edth="0,6", edtd="0,55",
          edtdlinha="0,05", edtfck="0", edtes="210000", edtAS="10")
f.click('Button1'); eq(f.messages, ["Floating point division by zero."], 'fck 0')
f.messages = []; f.set('edtfck', "-5"); f.click('Button1')
eq(f.messages, ["Invalid floating point operation."], 'fck negative')
f.messages = []; f.set('edtfck', "25"); f.set('edtbw', "0"); f.click('Button1')
eq(len(f.messages), 1, 'bw 0'); assert f.messages[0] in ("Invalid floating point operation.",
                                                          "Floating point division by zero.")

# ---- crack width ------------------------------------------------------------

u6 = Unit6()
f = Form6(u6)
f.pick('ComboBox7', "II-  Moderada")
for k, v in dict(edtBw="0,2", edtH="0,5", edtD="0,45", edtFCK="25", edtGAMAC="1,4",
                 edtes="2,1E5", edtAS="10", edtFIB="16", edtmg1="30", edtmg2="10", edtmq="20",
                 edtps1="0,4", edtMD="70").items():
    f.set(k, v)
f.click('Button2')
eq(f.messages, [], 'crack check')
eq(f.text['edtNOTA1'], " MD > Mr, logo a seção fissura", 'cracks')
eq(f.text['edtwklim'], "0,3", 'limit of class II')
v = u6.v
assert v['w1'] < v['w2'] and v['wk'] == v['w1'] and v['wk'] < 0.3
eq(f.text['edtNOTA2'], "ELS-W está verificado", 'verified')
eq(v['Aphi'], store(E(16) * 16 * E('3.1415') / 4), 'bar area')
eq(store(v['rho']), store(E('3.1415') / 900), 'rho')
Mr = v['Mr']
f.set('edtMD', "30"); f.click('Button2')
eq(f.text['edtNOTA1'], " MD < Mr, logo não há fissuração", 'uncracked')
eq((f.text['edtwk'], f.text['edtwklim'], f.text['edtNOTA2']), ('', '', ''), 'uncracked clears')
f.set('edtMD', show(Mr)); f.click('Button2')
eq(f.text['edtNOTA1'], " MD > Mr, logo a seção fissura", 'Md equal to Mr')
f.set('edtps1', "0"); f.click('Button2'); w0 = u6.v['wk']
assert w0 < v['wk']
f.set('edtMD', "500"); f.click('Button2'); eq(u6.v['wk'], w0, 'Md only in the test')
f.set('ComboBox7', "I -  Fraca"); eq(u6.wklim, 0.3, 'not an item')
f.set('edtFIB', "0"); f.click('Button2')
eq(f.messages, ["Invalid floating point operation."], 'phi 0')
eq(f.text['edtwklim'], "0,3", 'limit written before the fault')
f = Form6(Unit6())
for k in ('edtBw', 'edtH', 'edtD', 'edtFCK', 'edtGAMAC', 'edtes', 'edtAS', 'edtFIB', 'edtmg1',
          'edtmg2', 'edtmq', 'edtps1', 'edtMD'):
    f.set(k, {'edtBw': "0,2", 'edtH': "0,5", 'edtD': "0,45", 'edtFCK': "25", 'edtGAMAC': "1,4",
              'edtes': "210000", 'edtAS': "10", 'edtFIB': "16", 'edtMD': "70"}.get(k, "10"))
f.click('Button2')
eq(f.text['edtwklim'], "0", 'no class picked in the run')
eq(f.text['edtNOTA2'], "ELS-W não está verificado", 'against 0')
eq(crack.handed_class_limit("I -  Fraca", 0.2), 0.4, 'handed class I')
eq(crack.handed_class_limit("Classe de Agressividade", 0.2), 0.2, 'handed initial text')

# ---- crack width of a T --------------------------------------------------------
# Worked by hand in plain floating point: web 20 x 60, flange 80 x 10 (and
# 120 x 15 with less steel), d 55, fck 30, Es 210000.
import math

T = dict(edtBw="0,2", edtH="0,6", edtBf="0,8", edtHf="0,1", edtD="0,55", edtFCK="30",
         edtGAMAC="1,4", edtes="210000", edtAS="12", edtFIB="16", edtmg1="80", edtmg2="20",
         edtmq="40", edtps1="0,4", edtMD="190")


def tee(unit=None, **changes):
    f = Form8(unit or Unit8())
    f.pick('ComboBox7', "II-  Moderada")
    for k, v in dict(T, **changes).items():
        f.set(k, v)
    f.click('Button2')
    eq(f.messages, [], 'T check')
    return f


def near(got, want, what, rel=1e-9):
    global checks
    checks += 1
    assert abs(got - want) <= rel * abs(want), '%s: expected %r, got %r' % (what, want, got)


ae = 210000 / (4760 * math.sqrt(30))
fct = 0.3 * 30 ** (2 / 3)
f = tee()
v = f.unit.v
# the neutral axis passes the flange: the whole flange compressed
b = 60 * 10 + ae * 12
c = -55 * ae * 12 - 0.5 * 10 * 10 * 60
x = (-b + math.sqrt(b * b + 4 * 10 * -c)) / 20
assert x > 10
near(v['xII'], x, 'T: x_II in the web')
near(v['III'], x ** 3 * 20 / 3 + (x - 5) ** 2 * 600 + 1000 / 12 * 60 + (x - 55) ** 2 * ae * 12,
     'T: I_II of the T')
eq((v['AI'], v['alpha']), (1800.0, 1.2), 'T: gross area, alpha')
near(v['yiI'], 115 / 3, 'T: yi_I'); near(v['II'], 615000, 'T: I_I')
eq(f.text['edtmr'], show(r2(1.2 * fct * 1000 * 615000e-8 / (115 / 3 / 100))), 'T: Mr')
# the homogenised centroid and the steel stress
Ah = 1800 + (ae - 1) * 12
ysh = (60 * 10 * 5 + 20 * 60 * 30 + (ae - 1) * 12 * 55) / Ah
near(v['ysIh'], ysh, 'T: ys_Ih')
near(v['sig'], (80 + 20 + 0.4 * 40) / v['III'] * (55 - ysh) * 15 * 1000, 'T: sigma_s')
# a wide flange and less steel: the neutral axis within it, the rectangle bf
f = tee(edtBf="1,2", edtHf="0,15", edtAS="6")
v = f.unit.v
x = (-ae * 6 + math.sqrt((ae * 6) ** 2 + 4 * 60 * 55 * ae * 6)) / 120
assert x <= 15
near(v['xII'], x, 'T: x_II in the flange')
near(v['III'], x ** 3 * 120 / 3 + (x - 55) ** 2 * ae * 6, 'T: I_II of the rectangle bf')
# no flange: the rectangular window's check of the same texts
r = Form6(Unit6())
r.pick('ComboBox7', "II-  Moderada")
for k, val in T.items():
    if k not in ('edtBf', 'edtHf'): r.set(k, val)
r.click('Button2')
for changes in (dict(edtBf="0,2"), dict(edtHf="0"), dict(edtBf="0,2", edtHf="0,6")):
    f = tee(**changes)
    eq([f.text[k] for k in Form6.OUTPUTS], [r.text[k] for k in Form6.OUTPUTS], 'no flange')
    eq(f.unit.v, r.unit.v, 'no flange: the same values')
# the T window's limit is its own
u8 = Unit8()
tee(u8)
eq((u8.wklim, Unit6().wklim), (0.3, 0.0), 'T limit')

# ---- detailing ----------------------------------------------------------------


def form3(unit, cls=None, tol=None, agg=None, **fields):
    f = Form3(unit)
    if cls: f.pick('ComboBox1', cls)
    if tol: f.pick('ComboBox2', tol)
    if agg: f.pick('ComboBox4', agg)
    base = dict(edtGAMAC="1,4", edtGAMAS="1,15", edtFIE="5")
    base.update(fields)
    for k, v in base.items(): f.set(k, v)
    return f


u3 = Unit3()
# the cover table
for ci, (cls, _) in enumerate(detail.CLASS_ITEMS):
    for ti, (tol, _) in enumerate(detail.TOL_ITEMS):
        f = form3(u3, cls, tol)
        # shown as the table gives it (III with 5 mm lies a hair below 35)
        eq(show(store(E(store(E(u3.cmin) + u3.dc)) * 1000)),
           str([[20, 25], [25, 30], [35, 40], [45, 50]][ci][ti]), 'cover ' + cls + tol)
# options
for As, text in (("2,4", "3 barras de 10 mm (2,4cm²)"), ("2,41", "2 barras de 12,5 mm (2,5cm²)"),
                 ("0", "2 barras de 6,3 mm (0,64cm²)"), ("-3", "2 barras de 6,3 mm (0,64cm²)"),
                 ("40", "8 barras de 25 mm (40cm²)"), ("40,01", detail.ABOVE_TABLE)):
    f = form3(u3, edtAST=As)
    f.click('Button2')
    eq(f.text['edtASTTAB'], text, 'option for ' + As)
    eq(f.is_enabled('Button1'), text != detail.ABOVE_TABLE, 'Detalhar for ' + As)
eq(f.lines['Memo1'], [], 'memo cleared'); eq(f.text['edtdrap'], '  ', 'two blanks')
eq(f.text['edtNOTA4'], '   ', 'three blanks')

# one layer
f = form3(u3, "II-  Moderada", "10 mm", "Brita 1  (19mm)", edtBw="0,2", edtH="0,5",
          edtD="0,45", edtFCK="25", edtAST="5")
f.click('Button2'); f.click('Button1')
eq(f.messages, [], 'one layer')
eq(f.lines['Memo1'], [SEP, "Total de barras: 4 barras de 12,5mm", SEP,
                      "Máximo de barras por camada: 4 com ah=26mm", SEP, "av= 20mm", SEP,
                      "cobrimento = 30mm", SEP, "1ª camada com 4 barras de 12,5mm", SEP], 'one layer lines')
eq(u3.ycg, store(E(3) + E('0.625') + E('0.5')), 'one layer centroid')
eq(f.text['edtdrap'], "0,46", 'one layer d')
eq(f.text['edtNOTA3'], detail.SAFE, 'one layer verdict')
# one bar over
f = form3(u3, "I -  Fraca", "10 mm", "Brita 1  (19mm)", edtBw="0,15", edtH="0,4",
          edtD="0,35", edtFCK="20", edtAST="5,2")
f.click('Button2'); f.click('Button1')
eq(f.text['edtASTTAB'], "7 barras de 10 mm (5,6cm²)", 'row 19')
eq(f.lines['Memo1'][3], "Máximo de barras por camada: 3 com ah=29,4mm", 'ah rounded')
eq(f.lines['Memo1'][9:], ["1ª camada com 3 barras com 10mm", "2ª camada com 2 barras com 10mm",
                          "3ª camada com 2 barras com 10mm"], 'one over lines')
eq(u3.y, [3.5, 6.5, 9.5], 'layers'); assert abs(u3.ycg - 42.5 / 7) < 1e-12  # weights 3, 2, 2
eq(f.text['edtdrap'], "0,34", 'one over d'); eq(f.text['edtNOTA3'], detail.REDO, 'one over verdict')
# odd count in layers of two, the raise held until the next "Calcular "
for d, verdict in (("0,26", detail.REDO), ("0,24", detail.SAFE)):
    f = form3(u3, edtBw="0,12", edtH="0,3", edtD=d, edtFCK="20", edtAST="1,5")
    f.click('Button2'); f.click('Button1')
    eq(f.lines['Memo1'][1], "Total de barras: 4 barras de 8mm", 'raised count')
    eq(f.lines['Memo1'][3], "Máximo de barras por camada: 2 com ah=%smm"
       % show(r2(store(E(60) - E(2) * E('1.04') * 8))), 'ah of two')
    eq(f.lines['Memo1'][9:], ["1ª camada com 2 barras de 8mm", "2ª camada com 2 barras de 8mm", SEP], 'two layers')
    eq(u3.y, [3.4, 6.2], 'y of two layers'); eq(u3.ycg, 4.8, 'centroid of two')
    eq(f.text['edtdrap'], "0,25", 'd of two'); eq(f.text['edtNOTA3'], verdict, 'verdict ' + d)
    eq(u3.table[4][0], 4, 'count raised')
    lines = list(f.lines['Memo1']); f.click('Button1'); eq(f.lines['Memo1'], lines, 'second Detalhar')
    f.click('Button2'); eq(u3.table[4][0], 3, 'count restored')
# a single layer shows its spacing unrounded
f = form3(u3, edtBw="0,12", edtH="0,3", edtD="0,26", edtFCK="20", edtAST="0,5")
f.click('Button2'); f.click('Button1')
eq(f.lines['Memo1'][3], "Máximo de barras por camada: 2 com ah=46,896mm", 'unrounded spacing')
# no room for two bars
f = form3(u3, "III- Forte", "10 mm", "Brita 3  (38mm)", edtBw="0,1", edtH="0,3", edtD="0,25",
          edtFCK="20", edtFIE="10", edtAST="4")
f.click('Button2'); f.click('Button1')
eq(f.lines['Memo1'], [detail.NARROW], 'too narrow'); eq(f.text['edtdrap'], '  ', 'no d')
# minimum and maximum
f = form3(u3, edtBw="0,3", edtH="0,8", edtD="0,75", edtFCK="30", edtAST="3,7")
f.click('Button2'); f.click('Button1')
eq((f.text['edtNOTA1'], f.text['edtNOTA2']), (detail.MIN_NOTE, "Armadura mínima é 4,14cm² "), 'minimum')
eq(f.is_shown('edtNOTA1'), True, 'note shown')
f.set('edtAST', "4,2"); f.click('Button2')
eq(f.is_shown('edtNOTA1'), False, 'notes hidden by Calcular')
f.click('Button1'); eq(f.is_shown('edtNOTA1'), False, 'passing both tests')
f = form3(u3, edtBw="0,12", edtH="0,3", edtD="0,25", edtFCK="20", edtAST="15")
f.click('Button2'); f.click('Button1')
eq((f.text['edtNOTA1'], f.text['edtNOTA2']), (detail.MAX_NOTE, "Armadura máxima (As+As`) é 14,4cm²"), 'maximum')
# compression steel, and the settings kept across windows
f = form3(u3, edtBw="0,2", edtH="0,5", edtD="0,45", edtFCK="25", edtAST="5")
f.pick('ComboBox3', detail.DOUBLE); f.set('edtASTLINHA', "2,4")
f.click('Button2'); f.click('Button1')
eq(f.text['edtASTLTAB'], "3 barras de 10 mm (2,4cm²)", 'compression option')
# class III, 10 mm and Brita 3 still in force: a_h 45,6 mm, W 110 mm, two a layer
eq(f.lines['Memo2'], [SEP, "Total de barras: 4 barras de 10mm", SEP,
                      "Máximo de barras por camada: 2 com ah=89,2mm", SEP, "av= 20mm", SEP,
                      "1ª camada com 2 barras de 10mm", "2ª camada com 2 barras de 10mm", SEP],
   'compression memo')
eq(u3.table[9][0], 4, 'compression count raised')
eq(f.lines['Memo1'][7], "cobrimento = 40mm", 'cover kept')
f = Form3(u3)
eq(f.is_shown('edtASTLINHA'), False, 'hidden in a new window')
for k, v in dict(edtBw="0,2", edtH="0,5", edtD="0,45", edtFCK="25", edtAST="5",
                 edtGAMAC="1,4", edtGAMAS="1,15", edtFIE="5").items(): f.set(k, v)
f.click('Button2')
eq(f.messages, ["'' is not a valid floating point value."], "hidden As' read")
eq(f.is_enabled('Button1'), False, 'Detalhar still disabled')

print('%d checks passed' % checks)
