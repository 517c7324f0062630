#!/usr/bin/env node
// Writes every icon the catalogue uses and every drawing of ours as a standalone SVG (no
// nesting, no crop, no tint) into OUT/svg/, each with its PNG from rsvg-convert beside it in
// OUT/: the corpus on which bench/svg_raster_bench compares the two SVG renderers on the parts
// themselves rather than on the composed pictures.
//
//   node sources.mjs --resources Resources --icons icons.json --out DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { readCatalogue } from './catalogue.mjs';
import { drawingReader, loadIcons } from './compose.mjs';

const o = {};
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i += 2) o[argv[i].replace(/^--/, '')] = argv[i + 1];
const problems = [];
const catalogue = readCatalogue(path.join(o.resources, 'art'), problems);
const icons = loadIcons(o.icons);
const drawings = drawingReader(path.join(o.resources, 'art', 'drawings'));
fs.mkdirSync(path.join(o.out, 'svg'), { recursive: true });

const parts = new Map();
for (const entry of catalogue.values())
  for (const layer of entry.layers) {
    const src = layer.kind === 'icon' ? icons(layer.source) : drawings(layer.source);
    if (src) parts.set(`${layer.kind}-${layer.source}`, src.box ? src : { ...src, box: [0, 0, src.width, src.height] });
  }
for (const [name, src] of parts) {
  const [x, y, w, h] = src.box;
  const scale = 256 / Math.max(w, h);
  const W = Math.round(w * scale), H = Math.round(h * scale);
  const body = src.body.replace(/currentColor/g, '#e07a5f');
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="${x} ${y} ${w} ${h}">${body}</svg>\n`;
  const file = path.join(o.out, 'svg', `${name}.svg`);
  fs.writeFileSync(file, svg);
  execFileSync('rsvg-convert', ['-w', String(W), '-h', String(H), '-o', path.join(o.out, `${name}.png`), file]);
}
console.log(`${parts.size} parts (icons and drawings) in ${o.out}`);
