"""The comparison of bench/crosscheck.sh: edidreport --lines against edid-decode."""
import concurrent.futures
import os
import re
import subprocess
import sys

report, packed, step = sys.argv[1], sys.argv[2], int(sys.argv[3])
# "all": list every disagreement, not only the first five of each item
listall = len(sys.argv) > 4 and sys.argv[4] == 'all'
data = open(packed, 'rb').read()
records = [i for i in range(len(data) // 256) if i % step == 0]

def kind_decode(name):
    """edid-decode's block title as a kind."""
    if name.startswith('Vendor-Specific Data Block'):
        for vendor in ('HDMI Forum', 'HDMI', 'AMD'):
            if '(%s)' % vendor in name:
                return 'VSDB ' + vendor
        return 'VSDB'
    if name.startswith('Vendor-Specific Video Data Block'):
        if 'HDR10+' in name:
            return 'VSVDB HDR10+'
        if 'Dolby' in name:
            return 'VSVDB Dolby'
        return 'VSVDB'
    if name.startswith('Vendor-Specific Audio Data Block'):
        return 'Vendor-Specific Audio Data Block'
    # Later standards than CTA-861-H name tag 6; edid-decode follows them.
    if name.startswith('Unknown CTA-861 Data Block (tag') or name == 'Video Format Data Block':
        return 'reserved tag'
    if name.startswith('Unknown CTA-861 Data Block'):
        return 'unknown extended tag'
    if name.startswith('VESA Display Transfer Characteristic'):
        return 'VESA DTC'
    return name

def kind_report(name):
    """edidreport's block title as a kind."""
    # Vendor-specific titles: "... Block (NAME), OUI XX-XX-XX", "... Block, OUI XX-XX-XX",
    # or the bare title of a block too short for its OUI.
    m = re.match(r'Vendor-Specific Data Block(?: \((.*)\))?(?:, OUI \S+)?$', name)
    if m:
        v = m.group(1) or ''
        return 'VSDB' + (' ' + v if v in ('HDMI Forum', 'HDMI', 'AMD') else '')
    m = re.match(r'Vendor-Specific Video Data Block(?: \((.*)\))?(?:, OUI \S+)?$', name)
    if m:
        v = m.group(1) or ''
        return 'VSVDB' + (' HDR10+' if v == 'HDR10+' else ' Dolby' if v.startswith('Dolby') else '')
    if name.startswith('Vendor-Specific Audio Data Block'):
        return 'Vendor-Specific Audio Data Block'
    if name.startswith('Reserved Data Block'):
        return 'reserved tag'
    if name == 'Extended Tag Data Block':
        return 'unknown extended tag'
    if name.startswith('VESA Display Transfer Characteristic'):
        return 'VESA DTC'
    return name

def parse_decode(text):
    items = {'blocks': [], 'vics': [], 'eotf': None, 'luminance': [], 'address': None, 'tmds': None, 'hf': None}
    inside = False
    block = None
    for line in text.splitlines():
        if line.startswith('Block ') and 'CTA-861' in line:
            inside = True
            continue
        if not inside:
            continue
        if line and not line.startswith(' '):
            break
        m = re.match(r'^  (\S.*):$', line)
        if m and not line.startswith('   '):
            block = m.group(1)
            if block.startswith('Detailed Timing Descriptors') or block.startswith('Native') or block.startswith('Revision'):
                block = None
                continue
            kind = kind_decode(block)
            items['blocks'].append(kind)
            continue
        if block is None:
            continue
        kind = items['blocks'][-1]
        m = re.match(r'^\s+VIC\s+(\d+):', line)
        if m and kind == 'Video Data Block':
            items['vics'].append(int(m.group(1)))
        m = re.match(r'^\s+Unknown \(VIC\s*(\d+)\)', line)
        if m and kind == 'Video Data Block':
            items['vics'].append(0)
        if kind == 'HDR Static Metadata Data Block':
            if 'Electro optical transfer functions' in line:
                items['eotf'] = []
            elif line.startswith('      ') and items['eotf'] is not None and ('gamma' in line or 'ST2084' in line or 'Hybrid' in line):
                items['eotf'].append(line.strip())
            m = re.match(r'^\s+Desired content (max luminance|max frame-average luminance|min luminance): (\d+) \(([\d.]+) cd/m\^2\)', line)
            if m:
                items['luminance'].append((m.group(1), int(m.group(2)), m.group(3)))
        m = re.match(r'^\s+Source physical address: (\S+)', line)
        if m and kind == 'VSDB HDMI':
            items['address'] = m.group(1)
        m = re.match(r'^\s+Maximum TMDS clock: (\d+) MHz', line)
        if m and kind == 'VSDB HDMI':
            items['tmds'] = int(m.group(1))
        m = re.match(r'^\s+Maximum TMDS Character Rate: (\d+) MHz', line)
        if m and kind in ('VSDB HDMI Forum', 'HDMI Forum Sink Capability Data Block'):
            items['hf'] = int(m.group(1))
    return items

def vicmap():
    """edidreport's text of every VIC, read from a report of an EDID listing them."""
    base = bytearray(128)
    base[0:8] = bytes([0, 255, 255, 255, 255, 255, 255, 0])
    base[18], base[19], base[126] = 1, 3, 1
    texts = {}
    for group in (list(range(1, 64)), list(range(64, 128)), list(range(193, 220))):
        ext = bytearray(128)
        ext[0], ext[1] = 2, 3
        p = 4
        for i in range(0, len(group), 31):
            chunk = group[i:i + 31]
            ext[p] = 0x40 | len(chunk)
            ext[p + 1:p + 1 + len(chunk)] = bytes(chunk)
            p += 1 + len(chunk)
        ext[2] = p
        out = subprocess.run([report, '--lines', '-'], input=bytes(base + ext), capture_output=True).stdout.decode()
        found = [l.split('\t')[1] for l in out.splitlines() if l.startswith('   VIC ')]
        for vic, text in zip(group, found):
            texts.setdefault(text, set()).add(vic)
    return texts

def parse_report(text, vics):
    items = {'blocks': [], 'vics': [], 'eotf': None, 'luminance': [], 'address': None, 'tmds': None, 'hf': None}
    inside = False
    kind = None
    names = {'Desired Content Maximum Luminance': 'max luminance',
             'Desired Content Maximum Frame-Average Luminance': 'max frame-average luminance',
             'Desired Content Minimum Luminance': 'min luminance'}
    for line in text.splitlines():
        if line == ' CEA 861 Series Extension':
            inside = True
            continue
        if not inside:
            continue
        if re.match(r'^  \S', line):
            name = line.strip().split('\t')[0]
            if name.startswith('Timing Descriptor') or '\t' in line and not name.startswith('Reserved'):
                kind = None
                continue
            kind = kind_report(name)
            items['blocks'].append(kind)
            continue
        if kind is None:
            continue
        parts = line.strip().split('\t')
        if kind == 'Video Data Block' and line.startswith('   VIC '):
            # The line's name is its VIC, the value the format text: both must
            # tell the same VIC.
            value = parts[1].replace(' (native)', '')
            named = int(parts[0].split()[1])
            texts = frozenset(vics.get(value, {0}))
            items['vics'].append(texts if named in texts or texts == {0} else frozenset({-named}))
        if kind == 'HDR Static Metadata Data Block':
            if items['eotf'] is None:
                items['eotf'] = []
            if parts[0] in ('Traditional gamma - SDR luminance range', 'Traditional gamma - HDR luminance range',
                            'SMPTE ST2084', 'Hybrid Log-Gamma') and parts[1] == 'supported':
                items['eotf'].append(parts[0])
            if parts[0] in names:
                m = re.match(r'(\d+) \(([\d.]+) cd/m²\)', parts[1])
                items['luminance'].append((names[parts[0]], int(m.group(1)), m.group(2)))
        if kind == 'VSDB HDMI' and parts[0] == 'Physical Address':
            items['address'] = parts[1]
        if kind == 'VSDB HDMI' and parts[0] == 'Maximum TMDS Clock':
            items['tmds'] = int(parts[1].split()[0])
        if kind in ('VSDB HDMI Forum', 'HDMI Forum Sink Capability Data Block') and parts[0] == 'Maximum TMDS Character Rate':
            # 0 (no rate above 340 MHz) is where edid-decode prints no rate.
            items['hf'] = None if parts[1] == 'up to 340 MHz' else int(parts[1].split()[0])
    return items

vics = vicmap()
totals = {}
agreed = {}
first = {}

def count(item, index, ours, theirs, equal):
    totals[item] = totals.get(item, 0) + 1
    if equal:
        agreed[item] = agreed.get(item, 0) + 1
    elif listall or len(first.setdefault(item, [])) < 5:
        first.setdefault(item, [])
        first[item].append('record %d: edidreport %s, edid-decode %s' % (index, ours, theirs))

# Both decode the one extension block in bytes 128-255: the count in byte
# 126 is set to 1 (edid-decode wants as many blocks as it names).
selected = []
for index in records:
    record = bytearray(data[index * 256:(index + 1) * 256])
    if record[126] == 0 or record[128] != 2 or record[129] != 3:
        continue
    record[126] = 1
    record[127] = (-sum(record[:127])) & 0xFF
    selected.append((index, bytes(record)))
cta = len(selected)
chosen = packed + '.cta'
with open(chosen, 'wb') as out:
    for _, record in selected:
        out.write(record)
reports = {}
current = None
for line in subprocess.run([report, '--lines', '--packed', chosen], capture_output=True).stdout.decode().splitlines():
    m = re.match(r'^==> .*#(\d+) <==$', line)
    if m:
        current = int(m.group(1))
        reports[current] = []
    elif current is not None:
        reports[current].append(line)

def decode(record):
    return subprocess.run(['edid-decode', '-'], input=record, capture_output=True)

crashed = []
with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
    decoded = list(pool.map(decode, [record for _, record in selected]))
for n, (index, record) in enumerate(selected):
    result = decoded[n]
    if result.returncode < 0:
        # edid-decode died on a signal (a crash): nothing to compare with.
        crashed.append(index)
        continue
    theirs = parse_decode(result.stdout.decode(errors='replace'))
    ours = parse_report('\n'.join(reports.get(n, [])), vics)
    if record[130] > 127:
        # A detailed timing offset beyond the extension: edid-decode walks on
        # past byte 255 into memory behind the EDID. The blocks within the
        # extension (up to the checksum) must be the first it lists.
        same = theirs['blocks'][:len(ours['blocks'])] == ours['blocks']
    else:
        same = ours['blocks'] == theirs['blocks']
    count('block kinds and order', index, ours['blocks'], theirs['blocks'], same)
    # edid-decode lists no line for a reserved descriptor byte (0, 128,
    # 220-255), which edidreport shows as "reserved".
    ours['vics'] = [v for v in ours['vics'] if v != {0}]
    theirs['vics'] = [v for v in theirs['vics'] if v != 0]
    if ours['vics'] or theirs['vics']:
        same = len(ours['vics']) == len(theirs['vics']) and all(
            t in o for o, t in zip(ours['vics'], theirs['vics']))
        count('VICs', index, [sorted(v) for v in ours['vics']], theirs['vics'], same)
    if ours['eotf'] is not None or theirs['eotf'] is not None:
        count('HDR transfer functions', index, ours['eotf'], theirs['eotf'], ours['eotf'] == theirs['eotf'])
    if ours['luminance'] or theirs['luminance']:
        count('HDR luminance values', index, ours['luminance'], theirs['luminance'], ours['luminance'] == theirs['luminance'])
    for item, key in (('HDMI physical address', 'address'), ('HDMI maximum TMDS clock', 'tmds'),
                      ('HDMI Forum maximum TMDS character rate', 'hf')):
        if ours[key] is not None or theirs[key] is not None:
            count(item, index, ours[key], theirs[key], ours[key] == theirs[key])

print('%d records checked, %d with a CTA-861 revision 3 extension' % (len(records), cta))
if crashed:
    print('edid-decode crashed on %d of them, left out: records %s' % (len(crashed), ', '.join(map(str, crashed))))
for item in ('block kinds and order', 'VICs', 'HDR transfer functions', 'HDR luminance values', 'HDMI physical address',
             'HDMI maximum TMDS clock', 'HDMI Forum maximum TMDS character rate'):
    n = totals.get(item, 0)
    a = agreed.get(item, 0)
    print('%-40s %7d / %7d  %8.3f %%' % (item, a, n, 100.0 * a / n if n else 100.0))
for item, lines in first.items():
    print('\nfirst disagreements, %s:' % item)
    for line in lines:
        print('  ' + line)
