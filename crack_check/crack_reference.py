# Independent evaluation of the crack-width check, for the expected values of
# crack_calc_test.cpp and unit6_test.cpp. Extended precision is emulated with
# mpmath at a 64-bit significand (ln and exp correctly rounded); reading,
# showing and rounding come from tests/reference/ref.py. The section is the
# rectangle with tension steel only, its formulas written out for it.
#
#   python3 crack_check/crack_reference.py
#
# prints the stored doubles and the field texts of the cases of the tests,
# and the Mg2 texts whose crack width equals a class limit exactly.
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the shared reference
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'reference'))
from ref import E, Fault, chk, div, sqrt, store, read, show, rnd  # noqa: E402
import mpmath  # noqa: E402

CRACKED = " MD > Mr, logo a seção fissura"
UNCRACKED = " MD < Mr, logo não há fissuração"


def ln(x):
    x = E(x)
    if x == 0: raise Fault("Floating point division by zero.")
    if x < 0: raise Fault("Invalid floating point operation.")
    return mpmath.log(x)


def check(t, wklim):
    """The check on the texts `t`: the stored values and the written fields.
    Raises Fault at the failing step, with what was written so far in
    check.fields."""
    v = {}
    out = check.fields = {}
    r = lambda name: store(read(t[name]))
    v['bw'] = r('bw'); v['h'] = r('h')
    v['gc'] = r('gc'); v['Es'] = r('Es'); v['fck'] = r('fck'); v['d'] = r('d')
    v['Ecs'] = store(4760 * sqrt(v['fck']))
    v['ae'] = store(div(v['Es'], v['Ecs']))
    for k in ('bw', 'h', 'd'):
        v[k] = store(E(v[k]) * 100)
    v['As'] = r('As')
    bw, h, d, ae, As = (E(v[k]) for k in ('bw', 'h', 'd', 'ae', 'As'))
    # rectangle, tension steel only: bw/2·x² + αe·As·x − d·αe·As = 0
    a = bw / 2
    b = ae * As
    c = 0 - d * ae * As
    v['x'] = store(div(sqrt(b * b - 4 * a * c) - b, 2 * a))
    x = E(v['x'])
    v['III'] = store(x * x * (bw * x) / 3 + (x - d) ** 2 * ae * As)
    v['fct'] = store(mpmath.exp(div(E(2), 3) * ln(v['fck']) + ln(E('0.3'))))
    v['A'] = store(bw * h)
    v['yi'] = store(div(h * bw * h / 2, v['A']))
    v['ys'] = store(div(h * h * bw / 2, v['A']))
    v['I'] = store(h * h * bw * h / 12 + (E(v['yi']) - h / 2) ** 2 * bw * h)
    v['Mr'] = rnd(store(div(E('1.5') * v['fct'] * 1000 * v['I'] * E('1e-8'), E(v['yi']) / 100)), 100)
    out['edtmr'] = show(v['Mr'])
    v['Ah'] = store(bw * h + (ae - 1) * As)
    v['ysh'] = store(div(bw * h * h / 2 + (ae - 1) * As * d, v['Ah']))
    phi = v['phi'] = r('phi')
    v['Aphi'] = store(E(phi) * phi * E('3.1415') / 4)
    for k in ('Md', 'Mg1', 'Mg2', 'Mq', 'psi1'):
        v[k] = r(k)
    if v['Md'] < v['Mr']:
        out['edtNOTA1'] = UNCRACKED
        return v, out
    out['edtNOTA1'] = CRACKED
    out['edtwklim'] = show(wklim)
    v['rho'] = store(div(v['Aphi'], E(phi) * phi * 225))
    Ms = E(v['Mg1']) + v['Mg2'] + E(v['psi1']) * v['Mq']
    v['sig'] = store(div(Ms, v['III']) * (d - v['ysh']) * 15 * 1000)
    sig = E(v['sig'])
    v['w1'] = store(div(sig * sig * (div(phi, E('28.125')) * 3), E(v['Es']) * v['fct']))
    v['w2'] = store(div(div(phi, E('28.125')) * sig, v['Es']) * (div(4, v['rho']) + 45))
    v['wk'] = min(v['w1'], v['w2'])
    out['edtwk'] = show(v['wk'])
    out['edtNOTA2'] = "ELS-W não está verificado" if v['wk'] >= wklim else "ELS-W está verificado"
    return v, out


WORKED = dict(bw="0,2", h="0,5", d="0,45", fck="25", gc="1,4", Es="2,1E5", As="10", phi="16",
              Mg1="30", Mg2="10", Mq="20", psi1="0,4", Md="70")
SECOND = dict(bw="0,25", h="0,6", d="0,55", fck="30", gc="1,5", Es="200000", As="12,5",
              phi="20", Mg1="80", Mg2="20", Mq="60", psi1="0,6", Md="160")


def w(**kw):
    t = dict(WORKED); t.update(kw); return t


CASES = [
    ('worked', w(), 0.3),
    ('worked_no_class', w(), 0.0),
    ('uncracked_twin', w(Md="30"), 0.3),
    ('md_equal_mr', w(Md="32,06"), 0.3),
    ('md_just_below_mr', w(Md="32,0599999999999"), 0.3),
    ('psi1_zero', w(psi1="0"), 0.3),
    ('psi1_zero_md_400', w(psi1="0", Md="400"), 0.3),
    ('gamma_c_other', w(gc="1,3"), 0.3),
    ('heavy', w(Mg1="150", Mq="90", psi1="0,7", phi="25", Md="400"), 0.2),
    ('no_service_moment', w(Mg1="0", Mg2="0", Mq="0"), 0.0),
    ('second', SECOND, 0.4),
    ('w2_smaller', w(Mg1="400", Mq="100", Md="600"), 0.4),
    ('phi_zero_uncracked', w(phi="0", Md="30"), 0.3),
]


def main():
    for name, t, lim in CASES:
        v, out = check(t, lim)
        print(name)
        for k in ('Ecs', 'ae', 'x', 'III', 'fct', 'A', 'yi', 'ys', 'I', 'Mr', 'Ah', 'ysh', 'Aphi',
                  'rho', 'sig', 'w1', 'w2', 'wk'):
            if k in v: print('  %-5s %r' % (k, v[k]))
        for k, s in out.items(): print('  %-9s "%s"' % (k, s))
    # failures: the message of each
    for name, t in (('phi_zero', w(phi="0")), ('Es_zero', w(Es="0")), ('fck_zero', w(fck="0")),
                    ('fck_negative', w(fck="-25")), ('bw_zero', w(bw="0")), ('h_zero', w(h="0")),
                    ('d_huge', w(d="1E400"))):
        try:
            check(t, 0.3)
            print(name, 'no fault')
        except Fault as f:
            print(name, f, check.fields)
    # the formula cases of crack_calc_test.cpp
    print('BarArea(16)', repr(store(E(16) * 16 * E('3.1415') / 4)))
    print('BarArea(12.5)', repr(store(E('12.5') * E('12.5') * E('3.1415') / 4)))
    for phi in ('5', '6.3', '8', '10', '12.5', '16', '20', '25', '32', '40'):
        A = store(E(phi) * E(float(phi)) * E('3.1415') / 4)
        print('RhoR', phi, repr(store(div(A, E(float(phi)) * float(phi) * 225))))
    print('3.1415/900', repr(store(div(E('3.1415'), 900))))
    print('SigmaS', repr(store(div(E(30) + 10 + E(0.5) * 20, 100000) * (E(45) - 25) * 15 * 1000)))
    print('SigmaS psi0', repr(store(div(E(30) + 10 + E(0) * 20, 100000) * (E(45) - 25) * 15 * 1000)))
    print('W1', repr(store(div(E(150) * 150 * (div(E(16), E('28.125')) * 3), E(210000) * 2.5))))
    rho = 0.0125
    print('W2', repr(store(div(div(E(16), E('28.125')) * 150, 210000) * (div(4, rho) + 45))))
    # Mg2 texts (Mg1 90) whose wk equals the limit 0.3 exactly: bisect on the
    # decimal text, then list the texts of 16 decimals around the root.
    from decimal import Decimal, getcontext
    getcontext().prec = 40
    text = lambda x: format(x.quantize(Decimal('1e-16')), 'f').replace('.', ',')
    wk = lambda s: check(w(Mg1="90", Mg2=s), 0.3)[0]['wk']
    lo, hi = Decimal(0), Decimal(30)
    for _ in range(70):
        mid = (lo + hi) / 2
        if wk(text(mid)) < 0.3: lo = mid
        else: hi = mid
    hits = [text(hi + k * Decimal('1e-16')) for k in range(-300, 300)]
    hits = [s for s in hits if wk(s) == 0.3]
    print('wk == 0.3 for Mg2 from', hits[0], 'to', hits[-1])
    for s in ('14,266080205211582', '14,26608020521157'):
        print('  Mg2', s, 'wk', repr(wk(s)), check(w(Mg1="90", Mg2=s), 0.3)[1])


if __name__ == '__main__':
    main()
