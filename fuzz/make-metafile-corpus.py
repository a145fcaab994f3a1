#!/usr/bin/env python3
"""Writes the metafile seed corpora: small pictures that between them use
every kind of record the readers play."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def i32(*v):
    return struct.pack('<%di' % len(v), *v)


def u16(*v):
    return struct.pack('<%dH' % len(v), *(x & 0xFFFF for x in v))


def dib():  # 2 x 2, 24 bits, bottom-up
    return (struct.pack('<IiiHHIIiiII', 40, 2, 2, 1, 24, 0, 16, 0, 0, 0, 0)
            + bytes.fromhex('00ffffff00ff0000ff000000ff000000'))


def emf(w, h, records, handles=8):
    body = b''.join(struct.pack('<II', t, 8 + len(p)) + p for t, p in records + [(14, i32(0, 16, 20))])
    head = i32(1, 88, 0, 0, w - 1, h - 1, 0, 0, w * 25, h * 25, 0x464D4520, 0x10000, 88 + len(body),
               len(records) + 2) + u16(handles, 0) + i32(0, 0, 0, 1000, 1000, 250, 250)
    return head + body


def wmf(records, box=None, inch=96, objects=8):
    body = b''
    for f, p in records + [(0, b'')]:
        p += b'\0' * (len(p) % 2)
        body += struct.pack('<IH', 3 + len(p) // 2, f) + p
    head = u16(2, 9, 0x300) + struct.pack('<I', (18 + len(body)) // 2) + u16(objects) + struct.pack('<I', 0) + u16(0)
    if box is None:
        return head + body
    return struct.pack('<I', 0x9AC6CDD7) + u16(0, *box, inch, 0, 0, 0) + head + body


NULL_PEN, BLACK_PEN = -0x7FFFFFF8, -0x7FFFFFF9
text_w = 'Hi'.encode('utf-16-le')
emr_text = i32(0, 0, 0, 0, 1, 0, 0, 5, 5, 2, 76, 2, 0, 0, 30, 20, 0) + text_w
font = i32(2, -16, 0, 0, 0, 700, 0x01000001, 0) + 'Arial'.encode('utf-16-le').ljust(64, b'\0')
emf_seeds = {
    'scene.emf': emf(60, 40, [(39, i32(1, 0, 0xFF, 0)), (37, i32(1)), (37, i32(NULL_PEN)), (43, i32(5, 5, 25, 20)),
                              (37, i32(BLACK_PEN)), (27, i32(0, 30)), (54, i32(30, 30)),
                              (81, i32(0, 0, 0, 0, 40, 5, 0, 0, 2, 2, 80, 40, 120, 16, 0, 0xCC0020, 10, 10) + dib())]),
    'mapping-clip.emf': emf(60, 60, [(17, i32(8)), (9, i32(200, 200)), (11, i32(50, -50)), (12, i32(5, 55)),
                                     (33, b''), (30, i32(0, 0, 100, 100)), (39, i32(1, 2, 0xFF0000, 4)),
                                     (37, i32(1)), (44, i32(0, 0, 200, 200, 40, 40)), (34, i32(-1)),
                                     (42, i32(20, 20, 180, 180)), (75, i32(0, 5))]),
    'shapes16.emf': emf(40, 40, [(38, i32(1, 1, 3, 0, 0xFF00)), (37, i32(1)), (19, i32(2)),
                                 (86, i32(0, 0, 0, 0, 3) + u16(5, 5, 35, 5, 20, 35)),
                                 (87, i32(0, 0, 0, 0, 2) + u16(5, 20, 35, 20)),
                                 (85, i32(0, 0, 0, 0, 4) + u16(5, 25, 15, 5, 25, 35, 35, 25)),
                                 (91, i32(0, 0, 0, 0, 2, 6, 3, 3) + u16(1, 1, 9, 1, 5, 9, 20, 20, 30, 20, 25, 30)),
                                 (45, i32(5, 5, 35, 35, 35, 20, 5, 20)), (46, i32(5, 5, 35, 35, 35, 20, 5, 20)),
                                 (47, i32(5, 5, 35, 35, 35, 20, 20, 5)), (40, i32(1))]),
    'text.emf': emf(80, 40, [(24, i32(0xFF0000)), (18, i32(2)), (25, i32(0xFFFF)), (22, i32(24)), (82, font),
                             (37, i32(2)), (84, emr_text),
                             (83, i32(0, 0, 0, 0, 1, 0, 0, 5, 30, 2, 76, 4, 0, 0, 30, 20, 0) + b'Ho\0\0')]),
    'bitblt.emf': emf(20, 20, [(76, i32(0, 0, 0, 0, 3, 4, 2, 2, 0xCC0020, 0, 0, 0x3F800000, 0, 0, 0x3F800000, 0, 0,
                                        0, 0, 100, 40, 140, 16) + dib()),
                               (77, i32(0, 0, 0, 0, 8, 8, 8, 8, 0x8800C6, 0, 0, 0x3F800000, 0, 0, 0x3F800000, 0, 0,
                                        0, 0, 108, 40, 148, 16, 2, 2) + dib()),
                               (94, i32(3, 0, 32, 40, 72, 16) + dib()), (37, i32(3)),
                               (76, i32(0, 0, 0, 0, 0, 0, 6, 6, 0xF00021, 0, 0) + i32(0) * 6 + i32(0) * 6)]),
}
wmf_text = u16(2) + b'Hi' + u16(10, 10)
wmf_font = u16(-16, 0, 0, 0, 400, 0, 0, 0, 0) + b'Arial'.ljust(32, b'\0')
wmf_scene = [(0x02FC, u16(0, 0xFF, 0, 0)), (0x02FA, u16(5, 0, 0, 0, 0)), (0x02FA, u16(0, 0, 0, 0, 0)),
             (0x012D, u16(0)), (0x012D, u16(1)), (0x041B, u16(20, 25, 5, 5)), (0x012D, u16(2)),
             (0x0214, u16(30, 0)), (0x0213, u16(30, 30)),
             (0x0F43, u16(0x20, 0xCC, 0, 2, 2, 0, 0, 10, 10, 5, 40) + dib())]
wmf_seeds = {
    'placeable-scene.wmf': wmf(wmf_scene, box=(0, 0, 60, 40)),
    'plain-scene.wmf': wmf([(0x0103, u16(8)), (0x020B, u16(0, 0)), (0x020C, u16(40, 60))] + wmf_scene),
    'shapes-text.wmf': wmf([(0x0103, u16(8)), (0x020C, u16(400, 400)), (0x020E, u16(40, 40)), (0x001E, b''),
                            (0x0416, u16(300, 300, 0, 0)), (0x02FC, u16(2, 0xFF00, 0, 3)), (0x012D, u16(0)),
                            (0x0418, u16(350, 350, 50, 50)), (0x061C, u16(50, 50, 200, 200, 20, 20)),
                            (0x0817, u16(200, 50, 200, 350, 350, 350, 50, 50)),
                            (0x081A, u16(200, 50, 200, 350, 350, 350, 50, 50)),
                            (0x0830, u16(200, 50, 200, 350, 350, 350, 50, 50)), (0x0127, u16(-1)),
                            (0x0324, u16(3, 0, 0, 100, 0, 50, 100)), (0x0325, u16(2, 0, 390, 390, 390)),
                            (0x0538, u16(1, 3, 10, 10, 90, 10, 50, 90)), (0x01F0, u16(0)),
                            (0x0209, u16(0, 0xFF)), (0x02FB, wmf_font), (0x012D, u16(0)), (0x0521, wmf_text),
                            (0x0A32, u16(100, 20, 2, 2, 20, 100, 200, 150) + b'Ho' + u16(60, 60))]),
    'blits.wmf': wmf([(0x0940, u16(0x20, 0xCC, 0, 0, 2, 2, 1, 1) + dib()),
                      (0x0B41, u16(0x20, 0xCC, 2, 2, 0, 0, 8, 8, 4, 4) + dib()),
                      (0x0142, u16(5, 0) + dib()), (0x012D, u16(0)), (0x061D, u16(0x21, 0xF0, 4, 4, 14, 14))],
                     box=(0, 0, 20, 20)),
}
for folder, seeds in (('emf', emf_seeds), ('wmf', wmf_seeds)):
    os.makedirs(os.path.join(here, 'corpus', folder), exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(here, 'corpus', folder, name), 'wb') as f:
            f.write(data)
