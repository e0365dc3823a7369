// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files the plan page reads and writes (downloads), and their names.

// A file's text, or the offset of its first byte that is not UTF-8: a
// profile in another encoding is refused as the desktop refuses it, never
// read with its bytes turned into U+FFFD and saved so.
// The byte where the sequence that `failing` broke begins: a lead byte
// whose sequence it cut short (Latin-1's "Ü" before an "r"), or itself.
function startOfSequence(bytes: Uint8Array, failing: number): number {
  for (let back = failing - 1; back >= 0 && failing - back < 4; back--) {
    const b = bytes[back];
    if ((b & 0xc0) === 0x80) continue;  // a continuation byte: its lead is further back
    const length = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
    return failing - back < length ? back : failing;
  }
  return failing;
}

export function utf8Text(bytes: Uint8Array): { text: string } | { badByte: number } {
  const decode = (end: number, stream: boolean) =>
    new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bytes.subarray(0, end), { stream });
  try {
    return { text: decode(bytes.length, false) };
  } catch {
    // The shortest start that fails holds the bad byte at its end; a
    // sequence cut short by the end of a start is no failure while streaming.
    let good = 0;
    let bad = bytes.length;
    while (bad - good > 1) {
      const middle = Math.floor((good + bad) / 2);
      try {
        decode(middle, true);
        good = middle;
      } catch {
        bad = middle;
      }
    }
    try {
      decode(bad, true);
    } catch {
      return { badByte: startOfSequence(bytes, bad - 1) };
    }
    // Only the end is cut short: the bad sequence starts at its lead byte,
    // before at most three continuation bytes (10xxxxxx).
    let lead = bytes.length - 1;
    while (lead > 0 && bytes.length - lead < 4 && (bytes[lead] & 0xc0) === 0x80) lead--;
    return { badByte: lead };
  }
}

export function download(fileName: string, text: string, type: string): void {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = fileName;
  a.style.display = 'none';
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// A file name from a plan's name: what no file system minds.
export function fileNameOf(name: string, fallback: string): string {
  const safe = name.replace(/[\u0000-\u001f\u007f/\\:*?"<>|]+/g, ' ').trim().slice(0, 80);
  return safe || fallback;
}
