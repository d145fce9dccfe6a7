'use strict';
// The other side of the codec's interoperability tests: an AMF3 library that
// nobody here wrote reads what the client's encoder wrote, and writes
// messages for the client's decoder to read.
//
//   node peer.js read IN    IN has lines "name<TAB>hex"; prints for each
//                           "name<TAB>used<TAB>description<TAB>hex of the
//                           library's own encoding of what it read", or
//                           "name<TAB>error<TAB>message".
//   node peer.js write      prints "name<TAB>hex<TAB>description" for values
//                           the library encodes.
//
// A description is a canonical text of a value that the C++ test writes the
// same way: numbers by their IEEE-754 bits (AMF3 integers and doubles both
// become JavaScript numbers), texts and names by their UTF-8 bytes in hex,
// members in bytewise name order.
//
// Two faults of this library shape what the tests send it: it enters the
// first member name of a mixed array (members and elements) into its string
// table twice when the name comes inline, and it reads an empty byte array
// inside a container as all the bytes that are left. It also keeps no null
// or undefined inside an array (they become holes, described as undefined).

const fs = require('fs');
const { AMF3, Stream } = require('amf3-ts');

const hex = (bytes) => Buffer.from(bytes).toString('hex');

function doubleBits(n) {
  const b = Buffer.alloc(8);
  b.writeDoubleBE(n);
  return b.toString('hex');
}

function describe(v) {
  if (v === undefined) return 'u';
  if (v === null) return 'n';
  if (v === false) return 'f';
  if (v === true) return 't';
  if (typeof v === 'number') return 'd:' + doubleBits(v);
  if (typeof v === 'string') return 's:' + Buffer.from(v, 'utf8').toString('hex');
  if (v instanceof Date) return 'D:' + doubleBits(v.getTime());
  if (v instanceof Stream) return 'b:' + hex(v.data);
  if (typeof v === 'object') {
    const isArray = Array.isArray(v);
    const isIndex = (k) => isArray && /^(0|[1-9][0-9]*)$/.test(k) && Number(k) < v.length;
    const names = Object.keys(v).filter((k) => !isIndex(k));
    names.sort((a, b) => Buffer.compare(Buffer.from(a, 'utf8'), Buffer.from(b, 'utf8')));
    let out = '{';
    for (const k of names) out += Buffer.from(k, 'utf8').toString('hex') + '=' + describe(v[k]) + ';';
    out += '|';
    if (isArray) for (let i = 0; i < v.length; ++i) out += describe(v[i]) + ';';
    return out + '}';
  }
  throw new Error('cannot describe ' + typeof v);
}

function read(path) {
  const lines = fs.readFileSync(path, 'utf8').split('\n').filter((l) => l.length > 0);
  const out = [];
  for (const line of lines) {
    const [name, bytes] = line.split('\t');
    try {
      const [used, value] = AMF3.parse(new Uint8Array(Buffer.from(bytes, 'hex')));
      out.push([name, String(used), describe(value), hex(AMF3.stringify(value))].join('\t'));
    } catch (e) {
      out.push([name, 'error', String(e && e.message).replace(/\s+/g, ' ')].join('\t'));
    }
  }
  process.stdout.write(out.join('\n') + '\n');
}

function byteArray(bytes) {
  const s = new Stream();
  for (const b of bytes) s.writeUnsignedByte(b);
  return s;
}

function samples() {
  const shared = { id: 7, title: 'общий' };
  const date = new Date(1500);
  const blob = byteArray([0, 1, 2, 0x7f, 0x80, 0xff]);
  const records = [];
  for (let i = 0; i < 300; ++i) {
    records.push({ id: i, name: 'item' + (i % 10), kind: i % 3 === 0 ? 'ship' : 'crew', tags: ['a', 'b'], score: i / 4 });
  }
  return {
    'dynamic object': {
      id: 1, name: 'Корабль', level: 268435455, low: -268435456, above: 268435456, below: -268435457,
      half: 0.5, yes: true, no: false, nothing: null,
    },
    'string references': { a: 'hello', b: 'hello', hello: 'hello', list: ['hello', 'a', 'b', 'hello'] },
    'object references': { first: shared, second: shared, list: [shared, { other: 1 }, shared] },
    'traits references': [{ x: 1 }, { y: 2 }, { z: 3, w: [{ v: 4 }] }],
    'nested arrays': [[1, [2, [3, [4, []]]]], [], ['x', ['x', ['x']]]],
    'dates': [date, date, new Date(0), new Date(-86400000), new Date(1700000000123)],
    'byte arrays': [blob, blob, byteArray([]), { inner: blob }],
    'mixed array': Object.assign([1, 'two'], { key: 'v', other: [3] }),
    'integer edges': [0, 1, -1, 127, 128, 16383, 16384, 2097151, 2097152, 268435455, -268435456,
      268435456, -268435457, 2147483647, -2147483648],
    'doubles': [1.5, -0.25, 1e300, -1e-300, 3.141592653589793, Infinity, -Infinity],
    'top-level integer': 268435455,
    'top-level negative integer': -268435456,
    'top-level text': 'привет, мир',
    'top-level empty text': '',
    'top-level null': null,
    'top-level true': true,
    'table': { version: 3, rows: records },
  };
}

function write() {
  const out = [];
  for (const [name, value] of Object.entries(samples())) {
    out.push([name, hex(AMF3.stringify(value)), describe(value)].join('\t'));
  }
  process.stdout.write(out.join('\n') + '\n');
}

const [mode, arg] = process.argv.slice(2);
if (mode === 'read') read(arg);
else if (mode === 'write') write();
else {
  process.stderr.write('usage: peer.js read FILE | peer.js write\n');
  process.exit(2);
}
