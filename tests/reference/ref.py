# Independent reference of the rectangular and T design handlers, for
# cross-checking. Extended precision emulated with mpmath at 64 bits.
import mpmath
from mpmath import mpf
from decimal import Decimal
mpmath.mp.prec = 64

class Fault(Exception): pass

def E(x): return mpf(x)
def chk(r):
    if mpmath.isnan(r): raise Fault("Invalid floating point operation.")
    if mpmath.isinf(r): raise Fault("Floating point overflow.")
    return r
def div(a, b):
    a = E(a); b = E(b)
    if b == 0:
        raise Fault("Invalid floating point operation." if a == 0 else "Floating point division by zero.")
    return chk(a / b)
def sqrt(a):
    a = E(a)
    if a < 0: raise Fault("Invalid floating point operation.")
    return mpmath.sqrt(a)
def store(x):
    x = E(x)
    f = float(x)
    if f in (float('inf'), float('-inf')): raise Fault("Floating point overflow.")
    return f

def read(text, sep=','):
    def bad(): raise Fault("'%s' is not a valid floating point value." % text)
    i = 0; s = text
    while i < len(s) and s[i] == ' ': i += 1
    neg = False
    if i < len(s) and s[i] in '+-': neg = s[i] == '-'; i += 1
    v = E(0); n = 0; fd = 0
    while i < len(s) and s[i].isdigit() and s[i] in '0123456789':
        v = v * 10 + int(s[i]); i += 1; n += 1
    if i < len(s) and s[i] == sep:
        i += 1; n += 1
        while i < len(s) and s[i] in '0123456789':
            v = v * 10 + int(s[i]); i += 1; fd += 1
    if n == 0: bad()
    ex = 0
    if i < len(s) and s[i] in 'Ee':
        i += 1; en = False
        if i < len(s) and s[i] in '+-': en = s[i] == '-'; i += 1
        while i < len(s) and s[i] in '0123456789' and ex < 500:
            ex = ex * 10 + int(s[i]); i += 1
        if en: ex = -ex
    while i < len(s) and s[i] == ' ': i += 1
    if i != len(s): bad()
    sc = ex - fd
    if sc > 0: v = v * mpmath.power(10, sc)
    elif sc < 0: v = v / mpmath.power(10, -sc)
    return -v if neg else v

def show(x, sep=','):
    if x == 0: return "0"
    d = Decimal(abs(x))
    t = '%.17e' % abs(x)
    mant, e = t.split('e')
    digits = mant.replace('.', '')
    e10 = int(e) + 1
    up = digits[15] >= '5'
    q = int(digits[:15]) + (1 if up else 0)
    ds = str(q)
    if len(ds) == 16: ds = ds[:15]; e10 += 1
    ds = ds.rstrip('0') or '0'
    out = '-' if x < 0 else ''
    if e10 > 15 or e10 < -3:
        out += ds[0] + ((sep + ds[1:]) if len(ds) > 1 else '') + 'E' + str(e10 - 1)
    elif e10 <= 0:
        out += '0' + sep + '0' * (-e10) + ds
    else:
        out += ds[:e10] + '0' * max(0, e10 - len(ds)) + ((sep + ds[e10:]) if len(ds) > e10 else '')
    return out

def rnd(x, k):
    p = store(E(x) * k)
    if abs(p) >= 2**63: raise Fault("Invalid floating point operation.")
    n = round(p)  # python round: half to even
    return store(E(n) / k)
r2 = lambda x: rnd(x, 100)
r3 = lambda x: rnd(x, 1000)
