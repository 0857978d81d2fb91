import sys, random
sys.path.insert(0, __import__('os').path.dirname(__file__))
from rect import *
random.seed(int(sys.argv[1]) if len(sys.argv) > 1 else 1)
def num(x, nd):  # text with comma
    s = ('%.' + str(nd) + 'f') % x
    s = s.rstrip('0').rstrip('.') if '.' in s else s
    return s.replace('.', ',')
fact = {'1,3': 1.3, '1,4': 1.4, '1,5': 1.5}
lines = ['click btnDIMRET']
xil = {'0,628': 0.6283, '0,5': 0.5, '0,4': 0.4}
g = {'ComboBox4': 0.0, 'ComboBox5': 0.0, 'ComboBox6': 0.0}
xilim = 0.0
st = None
for case in range(60):
    lines.append('# case %d' % case)
    for cb, items in (('ComboBox4', ['1,3', '1,4']), ('ComboBox5', ['1,3', '1,4', '1,5']), ('ComboBox6', ['1,3', '1,4', '1,5'])):
        r = random.random()
        if r < 0.6:
            it = random.choice(items); lines.append('pick %s "%s"' % (cb, it)); g[cb] = fact[it]
        elif r < 0.8:
            t = num(random.uniform(1.0, 1.6), 2); lines.append('set %s "%s"' % (cb, t)); g[cb] = store(read(t))
    if random.random() < 0.5 or xilim == 0.0:
        it = random.choice(list(xil)); lines.append('pick ComboBox1 "%s"' % it); xilim = xil[it]
    d = random.uniform(0.25, 0.9)
    inp = {'edtBw': num(random.uniform(0.12, 0.4), 2), 'edtD': num(d, 2), 'edtH': num(d + 0.05, 2),
           'edtmg1': num(random.uniform(0, 150), 1), 'edtmg2': num(random.uniform(0, 80), 1),
           'edtmq': num(random.uniform(0, 120), 1), 'edtFCK': str(random.choice([20, 25, 30, 35, 40, 45, 50])),
           'edtGAMAC': random.choice(['1,4', '1,4', '1,3', '1,5']), 'edtGAMAS': random.choice(['1,15', '1,15', '1,1', '1,2'])}
    if random.random() < 0.05:
        k = random.choice(list(inp)); inp[k] = random.choice(['', 'abc', '0.5', '1E400', '0'])
    for k, v in inp.items(): lines.append('set %s "%s"' % (k, v))
    lines.append('click Button1')
    out, msgs = rect(inp, xilim, g['ComboBox4'], g['ComboBox5'], g['ComboBox6'])
    for m in msgs: lines.append('expect-message "%s"' % m.replace('\\', '\\\\').replace('"', '\\"'))
    lines.append('expect-no-message')
    st2 = out.pop('_state', None)
    dom4 = out.pop('domain4', False)
    for k, v in out.items(): lines.append('expect %s "%s"' % (k, v))
    if st2: st = st2
    if dom4:
        lines.append('expect-shown GroupBox1 yes')
        dl = num(random.uniform(0.02, 0.08), 3)
        lines.append('set edtDLINHA "%s"' % dl)
        lines.append('click Button2')
        o2, m2 = rect2(st, dl)
        for m in m2: lines.append('expect-message "%s"' % m)
        lines.append('expect-no-message')
        for k, v in o2.items(): lines.append('expect %s "%s"' % (k, v))
    elif st2:
        lines.append('expect-shown GroupBox1 no')
print('\n'.join(lines))
