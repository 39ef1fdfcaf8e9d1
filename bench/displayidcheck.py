"""The DisplayID comparison of bench/crosscheck.sh: blockreport against edid-decode.

Over every EDID of the set of longer EDIDs at its full length and every packed
record whose block 1 is a DisplayID block, compares per EDID: the kinds of the
blocks behind block 0, the kinds and order of the data blocks of every
DisplayID block, its Type I and Type VII timings (resolution, pixel clock and
rate) and its tiled display topology (tiles, location, tile size).
"""
import concurrent.futures
import os
import re
import subprocess
import sys

report, longset, longtable, packed = sys.argv[1:5]
listall = len(sys.argv) > 5 and sys.argv[5] == 'all'

records = []  # (name, bytes)
data = open(longset, 'rb').read()
for index, row in enumerate(open(longtable).read().splitlines()[1:]):
    offset, length = (int(x) for x in row.split('\t')[:2])
    records.append(('long #%d' % index, data[offset:offset + length]))
longcount = len(records)
# Packed records hold blocks 0 and 1 only: the count in byte 126 is set to 1
# (edid-decode wants as many blocks as it names), the checksum follows it.
data = open(packed, 'rb').read()
for index in range(len(data) // 256):
    record = bytearray(data[index * 256:(index + 1) * 256])
    if record[126] == 0 or record[128] != 0x70:
        continue
    record[126] = 1
    record[127] = (-sum(record[:127])) & 0xFF
    records.append(('packed #%d' % index, bytes(record)))

# edid-decode's names of extension blocks and DisplayID data blocks, as ours read.
BLOCKKINDS = {'CTA-861 Extension Block': 'CTA', 'DisplayID Extension Block': 'DisplayID',
              'Block Map Extension Block': 'block map', 'VTB Extension Block': 'VTB',
              # tag 0x00, which edid-decode names by its number
              'Unknown EDID Extension Block 0x00': 'Timing Extension'}
UNKNOWNBLOCK = re.compile(r'^Unknown EDID Extension Block 0x')
OURBLOCKKINDS = {'CEA 861 Series Extension': 'CTA', 'Extension Block Map': 'block map',
                 'Video Timing Block Extension': 'VTB'}
DECODENAMES = [
    (r'^Product Identification Data Block', 'Product Identification Data Block'),
    (r'^Display Parameters Data Block', 'Display Parameters Data Block'),
    (r'^Video Timing Modes Type 1 - ', 'Type I Detailed Timings Data Block'),
    (r'^Video Timing Modes Type 2 - ', 'Type II Detailed Timings Data Block'),
    (r'^Video Timing Modes Type 3 - ', 'Type III Short Timings Data Block'),
    (r'^Video Timing Modes Type 4 - ', 'Type IV DMT Timings Data Block'),
    (r'^Supported Timing Modes Type 1 - ', 'VESA DMT Timings Data Block'),
    (r'^Supported Timing Modes Type 2 - ', 'CTA-861 Timings Data Block'),
    (r'^Video Timing Modes Type 5 - ', 'Type V Short Timings Data Block'),
    (r'^Video Timing Modes Type 6 - ', 'Type VI Detailed Timings Data Block'),
    (r'^Video Timing Modes Type 7 - ', 'Type VII Detailed Timings Data Block'),
    (r'^Video Timing Modes Type 8 - ', 'Type VIII Enumerated Timing Codes Data Block'),
    (r'^Video Timing Modes Type 9 - ', 'Type IX Formula-based Timings Data Block'),
    (r'^Video Timing Modes Type 10 - ', 'unknown'),
    (r'^Stereo Display Interface Data Block', 'Stereo Display Interface Data Block'),
    (r'^Tiled Display Topology Data Block', 'Tiled Display Topology Data Block'),
    # edid-decode names the DisplayID vendor block by its tag (0x7E or 0x7F);
    # a CTA vendor-specific block inside a CTA-861 DisplayID block has none.
    (r'^Vendor-Specific Data Block \(0x7[ef]\)', 'Vendor-Specific Data Block'),
    (r'^Dynamic Video Timing Range Limits', 'Dynamic Video Timing Range Limits Data Block'),
    (r'^CTA-861 DisplayID Data Block', 'CTA-861 DisplayID Data Block'),
    (r'^Unknown DisplayID Data Block', 'unknown'),
    (r'^Display Interface Data Block', 'Display Interface Data Block'),
    (r'^Display Interface Features Data Block', 'Display Interface Features Data Block'),
    (r'^Dynamic Video Timing Range Limits Data Block', 'Dynamic Video Timing Range Limits Data Block'),
    (r'^ContainerID Data Block', 'ContainerID Data Block'),
    (r'^Adaptive Sync Data Block', 'Adaptive Sync Data Block'),
    (r'^Product Serial Number Data Block', 'Product Serial Number Data Block'),
    (r'^GP ASCII String Data Block', 'GP ASCII String Data Block'),
    (r'^Color Characteristics Data Block', 'Color Characteristics Data Block'),
    (r'^Video Timing Range Data Block', 'Video Timing Range Data Block'),
    (r'^Display Device Data Data Block', 'Display Device Data Data Block'),
    (r'^Interface Power Sequencing Data Block', 'Interface Power Sequencing Data Block'),
    (r'^Transfer Characteristics Data Block', 'Transfer Characteristics Data Block'),
]

def parse_decode(text):
    """Per block behind block 0: its kind; per DisplayID block: data block kinds, timings, tiles."""
    blocks = []
    current = None
    kind = None
    for line in text.splitlines():
        m = re.match(r'^Block (\d+), (.*):$', line)
        if m:
            if m.group(1) == '0':
                current = None
                continue
            name = BLOCKKINDS.get(m.group(2), m.group(2))
            if UNKNOWNBLOCK.match(name):
                name = 'Unknown Extension'  # edid-decode adds the tag to the name
            current = {'kind': name, 'datablocks': [], 'timings': [], 'tiles': []}
            blocks.append(current)
            kind = None
            continue
        if current is None or current['kind'] != 'DisplayID':
            continue
        if line and not line.startswith(' '):
            current = None
            continue
        m = re.match(r'^  (\S.*):$', line)
        if m and m.group(1) == 'Filler':
            kind = None  # the zeros behind the data blocks, which ours shows as filler too
            continue
        if m:
            kind = None
            for pattern, ours in DECODENAMES:
                if re.match(pattern, m.group(1)):
                    kind = ours
                    break
            if kind is None:
                kind = 'CTA: ' + m.group(1)  # a CTA data block inside a CTA-861 DisplayID data block
            current['datablocks'].append(kind)
            continue
        m = re.match(r'^\s+DTD:\s+(\d+)x(\d+)(i?)\s+([\d.]+) Hz.*?([\d.]+) MHz', line)
        if m and kind in ('Type I Detailed Timings Data Block', 'Type VII Detailed Timings Data Block'):
            current['timings'].append((int(m.group(1)), int(m.group(2)), m.group(3), round(float(m.group(4)), 3),
                                       round(float(m.group(5)), 3)))
        if kind == 'Tiled Display Topology Data Block':
            m = re.match(r'^\s+Num horizontal tiles: (\d+) Num vertical tiles: (\d+)', line)
            if m:
                current['tiles'].append(('tiles', int(m.group(1)), int(m.group(2))))
            m = re.match(r'^\s+Tile location: (\d+), (\d+)', line)
            if m:
                current['tiles'].append(('location', int(m.group(1)), int(m.group(2))))
            m = re.match(r'^\s+Tile resolution: (\d+)x(\d+)', line)
            if m and ('size', int(m.group(1)), int(m.group(2))) not in current['tiles']:
                current['tiles'].append(('size', int(m.group(1)), int(m.group(2))))
    return blocks

# The sections of block 0; every other line of depth 1 heads a block.
BASESECTIONS = {'Vendor & Product Identification', 'Basic Display Parameters & Features',
                'Color Characteristics (xy-Coordinates)', 'Established Timings', 'Standard Timings',
                'Detailed Descriptor Definitions'}

def parse_report(lines):
    blocks = []
    current = None
    kind = None
    timing = None
    for number, line in enumerate(lines):
        m = re.match(r'^ (?:Block (\d+): )?(\S[^\t]*)$', line)
        if m and m.group(2) not in BASESECTIONS:
            name = m.group(2)
            if line.startswith(' DisplayID') or name.startswith('DisplayID '):
                name = 'DisplayID'
            current = {'kind': OURBLOCKKINDS.get(name, name), 'datablocks': [], 'timings': [], 'tiles': []}
            blocks.append(current)
            kind = None
            continue
        if current is None or current['kind'] != 'DisplayID':
            continue
        if not line.startswith('  '):
            current = None
            continue
        if re.match(r'^  \S', line):
            name = line.strip().split('\t')[0]
            if name in ('Version', 'Section Length', 'Display Product Type', 'Display Product Primary Use Case',
                        'Extension Count', 'Filler', 'Section Checksum', 'Padding', 'Block Checksum'):
                kind = None
                continue
            following = lines[number + 1] if number + 1 < len(lines) else ''
            if name == 'Unknown Data Block':
                kind = 'unknown'
            elif name.startswith('Vendor-Specific Data Block') and not following.startswith('   IEEE OUI\t'):
                kind = 'CTA: ' + name
            elif name.endswith('DisplayID Data Block') or name.startswith(('Type ', 'Product ', 'Display ', 'Tiled ',
                    'Vendor-Specific Data Block', 'Stereo Display', 'Dynamic Video', 'ContainerID', 'Adaptive Sync',
                    'VESA DMT', 'CTA-861 Timings', 'GP ASCII', 'Color Characteristics', 'Video Timing Range',
                    'Interface Power', 'Transfer Characteristics')):
                kind = name
            else:
                kind = 'CTA: ' + name
            current['datablocks'].append(kind)
            continue
        parts = line.strip().split('\t')
        if kind in ('Type I Detailed Timings Data Block', 'Type VII Detailed Timings Data Block'):
            m = re.match(r'^Timing \d+$', parts[0])
            if m:
                t = re.match(r'(\d+)x(\d+)(i?) ([\d.]+) Hz', parts[1])
                timing = [int(t.group(1)), int(t.group(2)), t.group(3), float(t.group(4))]
            elif parts[0] == 'Pixel Clock' and timing is not None:
                current['timings'].append(tuple(timing + [float(parts[1].split()[0])]))
                timing = None
        if kind == 'Tiled Display Topology Data Block':
            if parts[0] == 'Tiles (H x V)':
                a, b = parts[1].split(' x ')
                current['tiles'].append(('tiles', int(a), int(b)))
            elif parts[0] == 'Tile Location (H, V)':
                a, b = parts[1].split(', ')
                current['tiles'].append(('location', int(a), int(b)))
            elif parts[0] == 'Tile Size':
                a, b = parts[1].split(' x ')
                current['tiles'].append(('size', int(a), int(b)))
    return blocks

def ctakind(name):
    """edid-decode's and our CTA data block titles as one kind."""
    name = name[5:]
    m = re.match(r'Vendor-Specific (Video |Audio )?Data Block', name)
    if m:
        return 'CTA: VSDB'
    name = re.sub(r'\s*\(.*\)$', '', name).replace('Unknown CTA-861 Data Block', 'unknown')
    # Ours shows a reserved tag with its number, edid-decode names it unknown.
    return 'CTA: ' + ('unknown' if name == 'Reserved Data Block' else name)

def normalise(blocks):
    for block in blocks:
        block['datablocks'] = [ctakind(k) if k.startswith('CTA: ') else k for k in block['datablocks']]
    return blocks

# Our reports, all records in one run of blockreport per source.
work = os.path.dirname(packed)
ours = {}
combined = os.path.join(work, 'displayid.bin')
table = os.path.join(work, 'displayid.tsv')
with open(combined, 'wb') as out, open(table, 'w') as rows:
    rows.write('offset\tlength\n')
    offset = 0
    for _, record in records:
        out.write(record)
        rows.write('%d\t%d\n' % (offset, len(record)))
        offset += len(record)
current = None
for line in subprocess.run([report, combined, table], capture_output=True, check=True).stdout.decode().splitlines():
    m = re.match(r'^==> .*#(\d+) <==$', line)
    if m:
        current = int(m.group(1))
        ours[current] = []
    elif current is not None:
        ours[current].append(line)

def decode(record):
    return subprocess.run(['edid-decode', '-'], input=record, capture_output=True)

with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
    decoded = list(pool.map(decode, [record for _, record in records]))

totals, agreed, first = {}, {}, {}
def count(item, name, a, b):
    totals[item] = totals.get(item, 0) + 1
    if a == b:
        agreed[item] = agreed.get(item, 0) + 1
    elif listall or len(first.setdefault(item, [])) < 5:
        first.setdefault(item, []).append('%s: ours %s, edid-decode %s' % (name, a, b))

crashed = []
for n, (name, record) in enumerate(records):
    if decoded[n].returncode < 0:
        crashed.append(name)
        continue
    theirs = normalise(parse_decode(decoded[n].stdout.decode(errors='replace')))
    mine = normalise(parse_report(ours.get(n, [])))
    count('kinds of the blocks behind block 0', name, [b['kind'] for b in mine], [b['kind'] for b in theirs])
    for i, (a, b) in enumerate(zip(mine, theirs)):
        if a['kind'] != 'DisplayID' or b['kind'] != 'DisplayID':
            continue
        where = '%s block %d' % (name, i + 1)
        count('DisplayID data block kinds and order', where, a['datablocks'], b['datablocks'])
        if a['timings'] or b['timings']:
            # Rates as both print them, rounded to 3 places: the last place may differ by one.
            same = len(a['timings']) == len(b['timings']) and all(
                x[:3] == y[:3] and abs(x[3] - y[3]) <= 0.0015 and x[4] == y[4] for x, y in zip(a['timings'], b['timings']))
            count('Type I / VII timings', where, a['timings'], b['timings'] if not same else a['timings'])
        if a['tiles'] or b['tiles']:
            count('tiled display topology', where, a['tiles'], b['tiles'])

print('%d EDIDs compared: %d longer EDIDs at full length, %d packed records with DisplayID in block 1'
      % (len(records), longcount, len(records) - longcount))
if crashed:
    print('edid-decode crashed on %d of them, left out: %s' % (len(crashed), ', '.join(crashed)))
for item in ('kinds of the blocks behind block 0', 'DisplayID data block kinds and order', 'Type I / VII timings',
             'tiled display topology'):
    n = totals.get(item, 0)
    a = agreed.get(item, 0)
    print('%-40s %7d / %7d  %8.3f %%' % (item, a, n, 100.0 * a / n if n else 100.0))
for item, lines in first.items():
    print('\nfirst disagreements, %s:' % item)
    for line in lines:
        print('  ' + line)
