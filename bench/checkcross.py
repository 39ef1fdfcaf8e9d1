"""The comparison of bench/checkcross.sh: edidreport --check against edid-decode --check."""
import concurrent.futures
import os
import re
import subprocess
import sys

report, packed, step = sys.argv[1], sys.argv[2], int(sys.argv[3])
# "list": name the first records where the two differ, per kind
listing = len(sys.argv) > 4 and sys.argv[4] == 'list'
data = open(packed, 'rb').read()
records = [i for i in range(len(data) // 256) if i % step == 0]

# Each kind of finding: how edidreport --check says it (English), and how
# edid-decode --check says what comes closest.
kinds = [
    ('header', r'^The header is not', r'^No EDID header found'),
    ('checksum', r'^The checksum of block', r'[Cc]hecksum'),
    ('blocks', r'^Byte 126 declares', r'EDID specified \d+ extension block'),
    ('preferred', r'^EDID 1\.3 requires', r'first detailed timing is the preferred|Preferred Timing Mode|Missing preferred timing'),
    ('timingzero', r'^A detailed timing has zero values', r'0 values in the video timing'),
    ('backporch', r'^A detailed timing leaves no back porch', r'negative (horizontal|vertical) back porch'),
    ('rangelimits', r'^A detailed timing .* outside the range limits', r'out of range of the Monitor Ranges'),
    ('imagesize', r'^The image size of a detailed timing', r'larger than the display size|Mismatch of image size'),
    ('text', r'^A text descriptor does not end',
     r'(Display Product Name|Display Product Serial Number|Alphanumeric Data String).*'
     r'(Non-printable|trailing spaces|[Nn]ewline|[Nn]on-space|padding)'),
    ('standardunused', r'^An unused standard timing', r'0x0101 as the invalid Standard Timings'),
    ('duplicatevic', r'^VIC \d+ is listed more than once', r'Duplicate VIC'),
    ('blockpastoffset', r'^A CTA data block runs past', r'[Oo]ffset is \d+, but should be|[Oo]verflow|beyond'),
    ('timingoffset', r'^The detailed timing offset', r'[Oo]ffset is \d+, but should be|[Ii]nvalid.*offset'),
]

def ours_by_record():
    """edidreport --check --packed: the kinds per record index."""
    chosen = packed + '.chosen'
    with open(chosen, 'wb') as out:
        for index in records:
            out.write(data[index * 256:(index + 1) * 256])
    found = {}
    current = None
    text = subprocess.run([report, '--check', '--packed', chosen], capture_output=True).stdout.decode(errors='replace')
    for line in text.splitlines():
        m = re.match(r'^==> .*#(\d+) <==$', line)
        if m:
            current = records[int(m.group(1))]
            found[current] = set()
            continue
        m = re.match(r'^(error|warning) \d+,\d+: (.*)$', line)
        if m and current is not None:
            for name, mine, _ in kinds:
                if re.search(mine, m.group(2)):
                    found[current].add(name)
    return found

def theirs(index):
    """edid-decode --check of one record: the kinds it names."""
    record = data[index * 256:(index + 1) * 256]
    # edid-decode reads as many blocks as the record holds: a record without
    # extension is its first 128 bytes, as the program holds it.
    if record[126] == 0:
        record = record[:128]
    result = subprocess.run(['edid-decode', '--check', '-'], input=record, capture_output=True)
    text = result.stdout.decode(errors='replace') + result.stderr.decode(errors='replace')
    named = set()
    inside = False
    for line in text.splitlines():
        # Only what edid-decode lists under "Warnings:" and "Failures:" counts.
        # edid-decode reads no further than a wrong header.
        if re.search(kinds[0][2], line):
            named.add('header')
        if line in ('Warnings:', 'Failures:'):
            inside = True
            continue
        if line.startswith('EDID conformity'):
            inside = False
        if not inside:
            continue
        for name, _, pattern in kinds:
            if re.search(pattern, line):
                named.add(name)
    return named

ours = ours_by_record()
with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
    decoded = dict(zip(records, pool.map(theirs, records)))

print('%d records (every %d. of the packed set)' % (len(records), step))
print('%-16s %8s %10s %12s %10s' % ('kind', 'both', 'ours only', 'theirs only', 'agree %'))
for name, _, _ in kinds:
    both = sum(1 for i in records if name in ours.get(i, set()) and name in decoded[i])
    mine = sum(1 for i in records if name in ours.get(i, set()) and name not in decoded[i])
    other = sum(1 for i in records if name not in ours.get(i, set()) and name in decoded[i])
    agree = 100.0 * (len(records) - mine - other) / len(records)
    print('%-16s %8d %10d %12d %9.2f%%' % (name, both, mine, other, agree))
    if listing:
        differ = [i for i in records if (name in ours.get(i, set())) != (name in decoded[i])]
        for i in differ[:3]:
            print('    record %d: %s' % (i, 'ours only' if name in ours.get(i, set()) else 'edid-decode only'))
