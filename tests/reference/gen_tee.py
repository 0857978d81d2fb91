import sys, random
sys.path.insert(0, __import__('os').path.dirname(__file__))
from tee import *
random.seed(int(sys.argv[1]) if len(sys.argv) > 1 else 1)
def num(x, nd):
    s = ('%.' + str(nd) + 'f') % x
    s = s.rstrip('0').rstrip('.') if '.' in s else s
    return s.replace('.', ',')
lines = ['click btnDIMTE']
kx = {'0,628': 0.6283, '0,5': 0.5, '0,4': 0.4}
sign = 0; KXLIM = 0.0
gb_shown = False
for case in range(60):
    lines.append('# case %d' % case)
    if random.random() < 0.5 or sign == 0:
        s = random.choice(['positivo', 'negativo']); lines.append('pick ComboBox1 "%s"' % s); sign = 1 if s == 'positivo' else 2
    if random.random() < 0.5 or KXLIM == 0:
        it = random.choice(list(kx)); lines.append('pick ComboBox2 "%s"' % it); KXLIM = kx[it]
    bw = random.uniform(0.12, 0.4); d = random.uniform(0.3, 1.0)
    inp = {'edtBw': num(bw, 2), 'edtD': num(d, 2), 'edtBf': num(bw + random.uniform(0, 1.2), 2),
           'edtHf': num(random.uniform(0.05, 0.2) if random.random() < 0.8 else random.uniform(0.2, 0.6), 2), 'edtMD': num(random.uniform(0, 900), 1),
           'edtFCK': str(random.choice([20, 25, 30, 35, 40])), 'edtGAMAC': random.choice(['1,4', '1,3']),
           'edtGAMAS': random.choice(['1,15', '1,1'])}
    if random.random() < 0.05:
        k = random.choice(list(inp)); inp[k] = random.choice(['', 'x', '0'])
    for k, v in inp.items(): lines.append('set %s "%s"' % (k, v))
    lines.append('click Button1')
    out, msgs, vis = tee(inp, sign, KXLIM)
    for m in msgs: lines.append('expect-message "%s"' % m)
    lines.append('expect-no-message')
    for k, v in out.items(): lines.append('expect %s "%s"' % (k, v.replace('"', '\\"')))
    for k, v in vis.items(): lines.append('expect-shown %s %s' % (k, 'yes' if v else 'no'))
    if 'GroupBox1' in vis: gb_shown = vis['GroupBox1']
    if gb_shown:
        inp['edtDLINHA'] = num(random.uniform(0.02, 0.08), 3)
        lines.append('set edtDLINHA "%s"' % inp['edtDLINHA'])
        lines.append('click Button2')
        o2, m2 = tee2(inp, KXLIM)
        for m in m2: lines.append('expect-message "%s"' % m)
        lines.append('expect-no-message')
        for k, v in o2.items(): lines.append('expect %s "%s"' % (k, v))
print('\n'.join(lines))
