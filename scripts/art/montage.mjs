#!/usr/bin/env node
// Lays screenshots out as one contact sheet PNG: a grid of thumbnails, each with its file name.
//
//   node montage.mjs OUT.png COLUMNS THUMB_WIDTH shot.png ...
//
// The sheet is an SVG of embedded pictures, rasterised by rsvg-convert.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [out, columnsText, widthText, ...shots] = process.argv.slice(2);
const columns = Number(columnsText), thumb = Number(widthText);
if (!out || !columns || !thumb || shots.length === 0) {
  console.error('usage: montage.mjs OUT.png COLUMNS THUMB_WIDTH shot.png ...');
  process.exit(2);
}
// PNG header: width and height at bytes 16..23.
const sizeOf = (file) => {
  const h = fs.readFileSync(file).subarray(16, 24);
  return { w: h.readUInt32BE(0), h: h.readUInt32BE(4) };
};
const gap = 8, caption = 18;
const cells = shots.map((file) => {
  const s = sizeOf(file);
  return { file, w: thumb, h: Math.round((thumb * s.h) / s.w) };
});
const rowHeights = [];
cells.forEach((c, i) => {
  const r = Math.floor(i / columns);
  rowHeights[r] = Math.max(rowHeights[r] || 0, c.h + caption);
});
let y = gap, parts = '';
rowHeights.forEach((rh, r) => {
  for (let col = 0; col < columns; ++col) {
    const c = cells[r * columns + col];
    if (!c) break;
    const x = gap + col * (thumb + gap);
    const data = fs.readFileSync(c.file).toString('base64');
    parts += `<image x="${x}" y="${y}" width="${c.w}" height="${c.h}" href="data:image/png;base64,${data}"/>`;
    parts += `<text x="${x + 2}" y="${y + c.h + 14}" font-family="DejaVu Sans" font-size="12" fill="#333">${path.basename(c.file, '.png')}</text>`;
  }
  y += rh + gap;
});
const width = gap + columns * (thumb + gap);
const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${y}"><rect width="100%" height="100%" fill="#fff"/>${parts}</svg>`;
const tmp = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'montage-')), 'sheet.svg');
fs.writeFileSync(tmp, svg);
execFileSync('rsvg-convert', ['-o', out, tmp]);
fs.rmSync(path.dirname(tmp), { recursive: true, force: true });
