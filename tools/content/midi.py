"""Reads the one thing the build needs from a MIDI file: where its last bar ends."""

import io
import struct

DEFAULT_TEMPO = 500_000  # microseconds a quarter note


def read_varint(stream):
    value = 0
    while True:
        byte = stream.read(1)[0]
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value


def scan_track(track, tempos):
    """Returns the tick at which the track ends, noting its tempo changes on the way."""
    stream, tick = io.BytesIO(track), 0
    while stream.tell() < len(track):
        tick += read_varint(stream)
        status = stream.read(1)[0]  # abc2midi writes every status byte out
        if status == 0xFF:
            kind = stream.read(1)[0]
            payload = stream.read(read_varint(stream))
            if kind == 0x51:
                tempos[tick] = int.from_bytes(payload, "big")
        elif status >= 0xF0:
            stream.read(read_varint(stream))
        else:
            stream.read(1 if status & 0xF0 in (0xC0, 0xD0) else 2)
    return tick


def duration(data):
    """Seconds to the end of the longest track, without the few ticks of padding that follow the last note."""
    stream = io.BytesIO(data)
    tracks, quarter = struct.unpack(">10xHH", stream.read(14))
    tempos = {0: DEFAULT_TEMPO}
    end = max(scan_track(stream.read(struct.unpack(">4xI", stream.read(8))[0]), tempos) for _ in range(tracks))
    sixteenth = quarter // 4
    end = round(end / sixteenth) * sixteenth
    starts = sorted(tick for tick in tempos if tick < end)
    return sum((stop - start) * tempos[start] for start, stop in zip(starts, starts[1:] + [end])) / quarter / 1e6
