# Independent reference of the detailing window TForm3: the settings
# combos, the compression choice, "Calcular " (bar options) and "Detalhar"
# (minimum and maximum steel, bars per layer, the memo lines, the real
# effective depth and its verdict, the compression bars).
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ref import Fault, E, div, store, read, show, r2
from formmodel import FormModel

# count, diameter (mm), area (cm²) of the 38 standard options, by area
OPTIONS = ((2, 6.3, 0.64), (3, 6.3, 0.96), (2, 8, 1.0), (4, 6.3, 1.28), (3, 8, 1.5),
           (2, 10, 1.6), (6, 6.3, 1.92), (4, 8, 2.0), (7, 6.3, 2.24), (3, 10, 2.4),
           (2, 12.5, 2.5), (6, 8, 3.0), (4, 10, 3.2), (7, 8, 3.5), (3, 12.5, 3.75),
           (2, 16, 4.0), (6, 10, 4.8), (4, 12.5, 5.0), (7, 10, 5.6), (3, 16, 6.0),
           (5, 12.5, 6.25), (6, 12.5, 7.5), (4, 16, 8.0), (7, 12.5, 8.75), (3, 20, 9.45),
           (5, 16, 10.0), (6, 16, 12.0), (4, 20, 12.6), (7, 16, 14.0), (5, 20, 15.75),
           (6, 20, 18.9), (4, 25, 20.0), (7, 20, 22.05), (5, 25, 25.0), (9, 20, 28.35),
           (6, 25, 30.0), (7, 25, 35.0), (8, 25, 40.0))
BAR_AREA = {6.3: 0.32, 8: 0.5, 10: 0.8, 12.5: 1.25, 16: 2.0, 20: 3.15, 25: 5.0}

CLASS_ITEMS = (("I -  Fraca", 0.015), ("II-  Moderada", 0.02), ("III- Forte", 0.03),
               ("IV- Muito Forte", 0.04))
TOL_ITEMS = (("5 mm", 0.005), ("10 mm", 0.01))
AGG_ITEMS = (("Brita 0  (9,5mm)", 9.5), ("Brita 1  (19mm)", 19.0), ("Brita 2  (25mm)", 25.0),
             ("Brita 3  (38mm)", 38.0))
DOUBLE = "Armadura dupla"
STIRRUPS_ONLY = "Apenas porta estribos"

SEP = "=" * 29
NARROW = "Aumente o bw ou detalhe manualmente"
ABOVE_TABLE = "Armadura acima de 40 cm²: detalhe manualmente"
MIN_NOTE = "Deve-se detalhar para armadura mínima"
MAX_NOTE = "Armadura maior que a máxima"
SAFE = "Está a favor da segurança"
REDO = "Redimensionar com d real"


def layer_bars(i, N, m, L):
    """Bars of layer i (1 to L) as the layer lines list them: with one bar
    over (N = (L - 1) m + 1) the last two layers hold m - 1 and 2."""
    if L > 1 and N == (L - 1) * m + 1:
        return 2 if i == L else (m - 1 if i == L - 1 else m)
    return m if i < L else (N % m or m)


def option_text(n, phi, area):
    return "%d barras de %s mm (%scm²)" % (n, show(phi), show(area))


class Unit3:
    def __init__(self):
        self.cmin = 0.0; self.dc = 0.0; self.dmax = 0.0; self.choice = 0
        self.table = [[0, 0.0, 0.0] for _ in OPTIONS]
        self.As = 0.0; self.Asl = 0.0
        self.trow = None; self.As_opt = 0.0     # tension option (row index from 0)
        self.crow = None; self.Asl_opt = 0.0    # compression option; None: none yet in the run
        self.d_real = 0.0; self.ycg = 0.0; self.y = []


def search(area):
    """Row of the first option whose area is not below the given one; None
    above the last row."""
    i = 0
    while i < len(OPTIONS) and E(area) > OPTIONS[i][2]:
        i += 1
    return i if i < len(OPTIONS) else None


class Form3(FormModel):
    CLASS = 'TForm3'
    EDITS = ('edtBw', 'edtH', 'edtD', 'edtFIE', 'edtGAMAC', 'edtGAMAS', 'edtFCK', 'edtAST',
             'edtASTLINHA', 'edtASTTAB', 'edtASTLTAB', 'edtNOTA1', 'edtNOTA2', 'edtdrap',
             'edtNOTA3', 'edtdran', 'edtNOTA4')
    COMBOS = {'ComboBox1': ("Classe de Agressividade", tuple(t for t, _ in CLASS_ITEMS),
                            'ComboBox1Change'),
              'ComboBox2': ("Tolerância de Execução", ("5 mm", "10 mm", ""), 'ComboBox2Change'),
              'ComboBox3': ("Arm. de compressão", (DOUBLE, STIRRUPS_ONLY), 'ComboBox3Change'),
              'ComboBox4': ("Tipo de brita", tuple(t for t, _ in AGG_ITEMS), 'ComboBox4Change')}
    BUTTONS = {'Button2': 'Button2Click', 'Button1': 'Button1Click'}
    MEMOS = {'Memo1': [''], 'Memo2': []}
    HIDDEN = ('edtASTLINHA', 'Label1', 'edtASTLTAB', 'Label7', 'edtNOTA1', 'edtNOTA2',
              'Memo2', 'Label15', 'GroupBox3')
    DISABLED = ('Button1',)
    PARENT = dict([(n, 'Panel1') for n in ('edtBw', 'edtH', 'edtD', 'edtFIE', 'edtGAMAC',
                                           'edtGAMAS', 'ComboBox4', 'edtFCK', 'ComboBox3',
                                           'edtAST', 'edtASTLINHA', 'Label1', 'GroupBox1',
                                           'Button2', 'Button1', 'BitBtn1')]
                  + [('ComboBox1', 'GroupBox1'), ('ComboBox2', 'GroupBox1')]
                  + [(n, 'Panel2') for n in ('edtASTTAB', 'edtASTLTAB', 'Label7', 'edtNOTA1',
                                             'edtNOTA2', 'Memo1', 'Memo2', 'ded', 'GroupBox3')]
                  + [('edtdrap', 'ded'), ('edtNOTA3', 'ded'), ('edtdran', 'GroupBox3'),
                     ('edtNOTA4', 'GroupBox3')])
    OUTPUTS = ('edtASTTAB', 'edtASTLTAB', 'edtNOTA1', 'edtNOTA2', 'edtdrap', 'edtNOTA3',
               'edtdran', 'edtNOTA4')
    WATCH_SHOWN = ('edtASTLINHA', 'Label1', 'edtASTLTAB', 'Label7', 'edtNOTA1', 'edtNOTA2',
                   'Memo1', 'Memo2', 'Label15', 'ded', 'GroupBox3')
    WATCH_ENABLED = ('Button2', 'Button1')
    CAPTIONS = {'Label1': "As' (cm²)", 'GroupBox1': "Proteção e Cobrimento",
                'Button2': "Calcular ", 'Button1': "Detalhar", 'BitBtn1': "&Fechar",
                'Label13': "As :", 'Label7': "As' :",
                'Label14': "Detalhamento da armadura positiva",
                'Label15': "Detalhamento da armadura negativa",
                'ded': "Altura Útil Real - Armadura Positiva", 'Label19': "d =", 'Label21': "m",
                'GroupBox3': "Altura Útil Real - Armadura Negativa", 'Label20': "d =",
                'Label22': "m", 'Button3': "ELS-W"}

    def __init__(self, unit):
        super().__init__()
        self.u = unit

    # settings
    def _pick(self, combo, items, current):
        for t, v in items:
            if self.text[combo] == t: return v
        return current

    def ComboBox1Change(self):
        self.u.cmin = self._pick('ComboBox1', CLASS_ITEMS, self.u.cmin)

    def ComboBox2Change(self):
        self.u.dc = self._pick('ComboBox2', TOL_ITEMS, self.u.dc)

    def ComboBox4Change(self):
        self.u.dmax = self._pick('ComboBox4', AGG_ITEMS, self.u.dmax)

    def ComboBox3Change(self):
        t = self.text['ComboBox3']
        if t == DOUBLE:
            self.u.choice = 1
            self.show('edtASTLINHA', 'edtASTLTAB', 'Label1', 'Label7')
        if t == STIRRUPS_ONLY:
            self.u.choice = 0
            self.hide('Label1', 'Label7', 'edtASTLINHA', 'edtASTLTAB')

    def receive_compression(self, text):
        """The road from a double design: As' into its field and, when it
        reads as an area above zero, the choice "Armadura dupla" as if picked."""
        self.text['edtASTLINHA'] = text
        try:
            if not read(text) > 0:
                return
        except Fault:
            return
        self.text['ComboBox3'] = DOUBLE
        self.ComboBox3Change()

    # "Calcular "
    def Button2Click(self):
        u = self.u; t = self.text
        u.table = [list(r) for r in OPTIONS]
        self.lines['Memo1'] = []; self.lines['Memo2'] = []
        self.hide('edtNOTA1', 'edtNOTA2')
        t['edtdrap'] = '  '; t['edtdran'] = '  '; t['edtNOTA3'] = '  '; t['edtNOTA4'] = '   '
        u.As = store(read(t['edtAST']))
        if u.choice == 1:
            u.Asl = store(read(t['edtASTLINHA']))
        row = search(u.As)
        if row is None:
            t['edtASTTAB'] = ABOVE_TABLE
            self.disable('Button1')
            return
        u.trow = row; u.As_opt = u.table[row][2]
        t['edtASTTAB'] = option_text(*u.table[row])
        if u.choice == 1:
            row = search(u.Asl)
            if row is None:
                t['edtASTLTAB'] = ABOVE_TABLE
                self.disable('Button1')
                return
            u.crow = row; u.Asl_opt = u.table[row][2]
            t['edtASTLTAB'] = option_text(*u.table[row])
            self.enable('Button1')
        if u.choice == 0:
            u.Asl_opt = 0.0
            self.enable('Button1')

    # "Detalhar"
    def read_section(self):
        """bw, h, d and what else the section has, in the window's order."""
        rd = lambda f: store(read(self.text[f]))
        bw = rd('edtBw'); h = rd('edtH'); d = rd('edtD')
        return bw, h, d, {}

    def rate_on_area(self, rate, bw, h, extra):
        """rate·bw·h, the rate on the rectangle's concrete area."""
        return E(rate) * bw * h

    def Button1Click(self):
        u = self.u; t = self.text
        rd = lambda f: store(read(t[f]))
        bw, h, d, extra = self.read_section()
        fit = rd('edtFIE')
        fck = rd('edtFCK'); gc = rd('edtGAMAC'); gs = rd('edtGAMAS')
        Asmin = store(div(self.rate_on_area('0.035', bw, h, extra) * fck * 1000 * gs, E(50) * gc))
        Asmax = store(self.rate_on_area('0.04', bw, h, extra) * 10000)
        N, phi, A = u.table[u.trow]
        ah = store(max(E(20), E(phi), E('1.2') * u.dmax))
        c = store(E(store(E(u.cmin) + u.dc)) * 1000)
        av = store(max(E(20), E(phi), E('0.5') * u.dmax))
        if E(Asmin) > u.As_opt:
            self.show('edtNOTA1', 'edtNOTA2')
            t['edtNOTA1'] = MIN_NOTE
            t['edtNOTA2'] = "Armadura mínima é " + show(Asmin) + "cm² "
            return
        if E(u.As_opt) + u.Asl_opt > Asmax:
            self.show('edtNOTA1', 'edtNOTA2')
            t['edtNOTA1'] = MAX_NOTE
            t['edtNOTA2'] = "Armadura máxima (As+As`) é " + show(Asmax) + "cm²"
            return
        # a layout that passes both tests shows no minimum or maximum note
        self.hide('edtNOTA1', 'edtNOTA2')
        W = E(1000) * bw - 2 * (E(c) + fit)
        lay = self.arrange(u.trow, W, ah, av, c, 'Memo1', True)
        if lay:
            m, L, N = lay
            self.centroid(u.trow, L, m, N, c, fit, av, h, d)
        if u.choice == 1 and u.crow is not None:
            self.arrange(u.crow, W, ah, av, c, 'Memo2', False)

    def arrange(self, row, W, ah, av, c, memo, cover):
        """Bars per layer and layers of one option, with its memo lines;
        None when not even two bars fit side by side."""
        u = self.u
        N, phi, _ = u.table[row]
        sp = lambda k: div(W - E(k) * E('1.04') * phi, k - 1)
        m = None; s = None; L = None
        k = 2
        while k <= N:
            sk = sp(k)
            if sk >= E(ah) - E('1e-9'):  # rounding noise only
                m = k; L = 1; s = store(sk)
                k += 1
            else:
                m = k - 1
                break
        if k <= N:
            if m == 1:
                self.lines[memo] = [NARROW]
                return None
            s = r2(store(sp(m)))
            L = N // m + (1 if N % m else 0)
            if m == 2 and N == 2 * (L - 1) + 1:
                u.table[row][0] += 1
                N += 1
        ls = [SEP, "Total de barras: %d barras de %smm" % (N, show(phi)), SEP,
              "Máximo de barras por camada: %d com ah=%smm" % (m, show(s)), SEP,
              "av= %smm" % show(av), SEP]
        if cover:
            ls += ["cobrimento = %smm" % show(c), SEP]
        f = show(phi)
        if L == 1:
            ls += ["1ª camada com %d barras de %smm" % (N, f), SEP]
        elif N == (L - 1) * m + 1:
            for j in range(1, L - 1):
                ls.append("%dª camada com %d barras com %smm" % (j, m, f))
            ls.append("%dª camada com %d barras com %smm" % (L - 1, m - 1, f))
            ls.append("%dª camada com 2 barras com %smm" % (L, f))
        else:
            for j in range(1, L):
                ls.append("%dª camada com %d barras de %smm" % (j, m, f))
            ls.append("%dª camada com %d barras de %smm" % (L, N - (L - 1) * m, f))
            ls.append(SEP)
        self.lines[memo] = ls
        return m, L, N

    def centroid(self, row, L, m, N, c, fit, av, h, d):
        u = self.u; t = self.text
        phi = u.table[row][1]; A = u.table[row][2]
        y = [store(E(c) / 10 + E(phi) / 20 + E(fit) / 10)]
        if L == 1:
            ycg = y[0]
        else:
            for i in range(1, L):
                y.append(store(E(y[-1]) + E(av) / 10 + E(phi) / 10))
            ycg = 0.0
            for i in range(L):
                n_i = layer_bars(i + 1, N, m, L)
                ycg = store(E(ycg) + E(y[i]) * div(A, N) * n_i / u.As_opt)
        u.y = y; u.ycg = ycg
        diff = store(E(100) * h - ycg)
        q = store(E(diff) / 100)
        u.d_real = r2(q)
        t['edtdrap'] = show(u.d_real)
        # every layout gets its verdict, one layer too
        t['edtNOTA3'] = SAFE if u.d_real > d else REDO
