# Plain model of a window (texts, shown and enabled flags, memo lines, the
# message queue) and a writer of scenario lines that drives such a model and
# records what the program must show after each step.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ref import Fault


def quote(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\t', '\\t') + '"'


class FormModel:
    """A window as the user sees it. Subclasses fill the tables below and
    name their handlers; handlers raise Fault to end early, as the event
    loop's error boundary does."""
    CLASS = ''
    CAPTION = ''
    EDITS = ()          # single-line fields, all empty at creation
    COMBOS = {}         # name -> (initial text, items, handler method name)
    BUTTONS = {}        # name -> handler method name
    MEMOS = {}          # name -> lines at creation
    HIDDEN = ()         # controls hidden at creation
    DISABLED = ()       # controls disabled at creation
    PARENT = {}         # control -> the panel or group around it
    OUTPUTS = ()        # fields the handlers write
    WATCH_SHOWN = ()    # controls whose shown flag a handler may change
    WATCH_ENABLED = ()  # controls whose enabled flag a handler may change
    CAPTIONS = {}       # fixed captions and labels checked once per opening

    def __init__(self):
        self.text = {n: '' for n in self.EDITS}
        for n, (init, _, _) in self.COMBOS.items():
            self.text[n] = init
        self.lines = {n: list(v) for n, v in self.MEMOS.items()}
        self.shown = {}
        self.enabled = {}
        self.messages = []

    # flags
    def is_shown(self, n): return self.shown.get(n, n not in self.HIDDEN)
    def is_enabled(self, n): return self.enabled.get(n, n not in self.DISABLED)
    def show(self, *names):
        for n in names: self.shown[n] = True
    def hide(self, *names):
        for n in names: self.shown[n] = False
    def enable(self, *names):
        for n in names: self.enabled[n] = True
    def disable(self, *names):
        for n in names: self.enabled[n] = False

    def reachable(self, n):
        while n:
            if not (self.is_shown(n) and self.is_enabled(n)): return False
            n = self.PARENT.get(n)
        return True

    # what a person does
    def _run(self, handler):
        try:
            getattr(self, handler)()
        except Fault as f:
            self.messages.append(str(f))

    def set(self, n, text):
        self.text[n] = text
        if n in self.COMBOS: self._run(self.COMBOS[n][2])

    def type(self, n, text):
        for ch in text:
            self.text[n] = self.text.get(n, '') + ch
            if n in self.COMBOS: self._run(self.COMBOS[n][2])

    def pick(self, n, item):
        assert item in self.COMBOS[n][1]
        self.set(n, item)

    def click(self, n):
        self._run(self.BUTTONS[n])


class Script:
    """Scenario lines for one program run, with the window models that the
    commands drive. Every command is applied to the model as it is written."""

    def __init__(self, header):
        self.out = ['# ' + l for l in header]
        self.form = None
        self.n_msgs = 0
        self.last = {}
        self.recent = set()   # flag lines of the check just written

    def comment(self, text): self.out.append('# ' + text)
    def raw(self, line): self.out.append(line)

    def open(self, button, form):
        self.out.append('click ' + button)
        self.out.append('expect-top ' + form.CLASS)
        self.form = form
        self.last = {}
        f = form
        for n, v in f.CAPTIONS.items():
            self.out.append('expect %s %s' % (n, quote(v)))
        self.check(full=True)
        return form

    def close(self):
        self.out.append('close')
        self.out.append('expect-top TForm4')
        self.form = None

    def _reach(self, n):
        f = self.form
        assert f.reachable(n), 'generator error: %s not reachable' % n
        # make a person's precondition an expectation, so that a wrongly
        # hidden or disabled control fails the file instead of stopping it
        chain = []
        c = n
        while c:
            chain.append(c); c = f.PARENT.get(c)
        for c in reversed(chain):
            for cond, line in ((c in f.WATCH_SHOWN, 'expect-shown %s yes' % c),
                               (c in f.WATCH_ENABLED, 'expect-enabled %s yes' % c)):
                if cond and line not in self.recent: self.out.append(line)
        self.recent = set()

    def set(self, n, text, check=None):
        self._reach(n)
        self.out.append('set %s %s' % (n, quote(text)))
        self.form.set(n, text)
        if check or (check is None and n in self.form.COMBOS): self.check(flags=True)

    def clear(self, n, check=None):
        self._reach(n)
        self.out.append('clear ' + n)
        self.form.set(n, '')
        if check or (check is None and n in self.form.COMBOS): self.check(flags=True)

    def type(self, n, text, check=None):
        self._reach(n)
        self.out.append('type %s %s' % (n, quote(text)))
        self.form.type(n, text)
        if check or (check is None and n in self.form.COMBOS): self.check(flags=True)

    def pick(self, n, item, check=True):
        self._reach(n)
        self.out.append('pick %s %s' % (n, quote(item)))
        self.form.pick(n, item)
        if check: self.check(flags=True)

    def click(self, n, check=True, inputs=False, flags=False):
        self._reach(n)
        self.out.append('click ' + n)
        self.form.click(n)
        if check: self.check(inputs=inputs, flags=flags)

    def check(self, full=False, inputs=False, flags=False):
        """Messages, then every result field and memo; the shown flags that
        the model changed since the last check (all of them with flags or
        full), and every watched enabled flag."""
        f = self.form
        for m in f.messages:
            self.out.append('expect-message ' + quote(m))
            self.n_msgs += 1
        f.messages = []
        self.out.append('expect-no-message')
        names = list(f.OUTPUTS)
        if full or inputs:
            names = list(f.EDITS) + list(f.COMBOS) + [n for n in f.OUTPUTS if n not in f.EDITS]
        seen = set()
        for n in names:
            if n in seen: continue
            seen.add(n)
            self.out.append('expect %s %s' % (n, quote(f.text[n])))
        for n in f.MEMOS:
            ls = f.lines[n]
            self.out.append('expect-lines %s %d' % (n, len(ls)))
            for i, l in enumerate(ls):
                self.out.append('expect-line %s %d %s' % (n, i + 1, quote(l)))
        self.recent = set()
        for n in f.WATCH_SHOWN:
            v = f.is_shown(n)
            if full or flags or self.last.get(('s', n)) != v:
                self.flag('expect-shown %s %s' % (n, 'yes' if v else 'no'))
            self.last[('s', n)] = v
        for n in f.WATCH_ENABLED:
            self.flag('expect-enabled %s %s' % (n, 'yes' if f.is_enabled(n) else 'no'))

    def flag(self, line):
        self.out.append(line)
        self.recent.add(line)

    def text(self):
        return '\n'.join(self.out) + '\n'


def write_out(text, argv):
    """Second argument, when given, is the file to write; else stdout."""
    if len(argv) > 2:
        d = os.path.dirname(argv[2])
        if d: os.makedirs(d, exist_ok=True)
        with open(argv[2], 'w', encoding='utf-8') as fh: fh.write(text)
    else:
        sys.stdout.write(text)


def num(x, nd):
    """x as typed by a person: at most nd decimals, comma, no trailing zeros."""
    s = ('%.' + str(nd) + 'f') % x
    if '.' in s: s = s.rstrip('0').rstrip('.')
    if s in ('-0', ''): s = '0'
    return s.replace('.', ',')
