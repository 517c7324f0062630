#!/usr/bin/env node
// Builds the game's picture files: one PNG per catalogue row, at the size the manifest gives
// the picture, into one folder the game searches by bare file name.
//
//   node build.mjs --resources DIR --icons icons.json --out DIR [--jobs N]
//
// Only pictures whose SVG changed since the last run are rasterised again (rsvg-convert, N at a
// time). A bad or missing row never fails the build: it is reported here, the game draws the
// labelled box instead, and the playthrough test names it.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { readCatalogue, readManifest } from './catalogue.mjs';
import { composePicture, drawingReader, loadIcons } from './compose.mjs';

function options(argv) {
  const o = { jobs: Math.min(6, os.cpus().length || 1), rasteriser: 'rsvg-convert' };
  for (let i = 0; i < argv.length; i += 2) o[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const need of ['resources', 'icons', 'out'])
    if (!o[need]) throw new Error(`usage: build.mjs --resources DIR --icons icons.json --out DIR [--jobs N]`);
  o.jobs = Math.max(1, Number(o.jobs) || 1);
  return o;
}

function rasterise(tool, svgFile, pngFile, size) {
  return new Promise((resolve) => {
    const partial = `${pngFile}.part`;
    const args = ['-w', String(Math.round(size.width)), '-h', String(Math.round(size.height)), '-f', 'png', '-o', partial, svgFile];
    const child = spawn(tool, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    child.stderr.on('data', (d) => (err += d));
    child.on('error', (e) => resolve(`${tool}: ${e.message}`));
    child.on('close', (code) => {
      if (code === 0) {
        fs.renameSync(partial, pngFile);
        resolve(null);
      } else {
        fs.rmSync(partial, { force: true });
        resolve(`${path.basename(pngFile)}: ${tool} failed: ${err.trim()}`);
      }
    });
  });
}

async function pool(tasks, jobs) {
  const results = [];
  let next = 0;
  const worker = async () => {
    while (next < tasks.length) results.push(await tasks[next++]());
  };
  await Promise.all(Array.from({ length: Math.min(jobs, tasks.length) }, worker));
  return results;
}

async function main() {
  const o = options(process.argv.slice(2));
  const problems = [];
  const manifest = readManifest(path.join(o.resources, 'manifest'), problems);
  const catalogue = readCatalogue(path.join(o.resources, 'art'), problems);
  const icons = loadIcons(o.icons);
  const drawings = drawingReader(path.join(o.resources, 'art', 'drawings'));
  const svgDir = path.join(o.out, 'svg');
  fs.mkdirSync(svgDir, { recursive: true });

  const tasks = [];
  const built = new Set();
  for (const [name, entry] of catalogue) {
    const size = manifest.get(name);
    if (!size) {
      problems.push(`${entry.where}: '${name}' is not in the manifest, so it has no size`);
      continue;
    }
    const picture = composePicture(entry, size, icons, drawings);
    if (picture.error) {
      problems.push(picture.error);
      continue;
    }
    built.add(name);
    const svgFile = path.join(svgDir, name.replace(/\.png$/, '.svg'));
    const pngFile = path.join(o.out, name);
    const same = fs.existsSync(svgFile) && fs.readFileSync(svgFile, 'utf8') === picture.svg;
    if (same && fs.existsSync(pngFile)) continue;
    fs.writeFileSync(svgFile, picture.svg);
    tasks.push(() => rasterise(o.rasteriser, svgFile, pngFile, size));
  }
  // A row that went away (or broke) leaves no stale picture behind: the box shows instead.
  for (const f of fs.readdirSync(o.out))
    if (f.endsWith('.png') && !built.has(f)) fs.rmSync(path.join(o.out, f), { force: true });

  const started = Date.now();
  for (const failure of await pool(tasks, o.jobs)) if (failure) problems.push(failure);
  const missing = [...manifest].filter(([name, m]) => m.shape !== 'invisible' && !catalogue.has(name)).map(([name]) => name);

  const report = [`${built.size} pictures, ${tasks.length} rasterised in ${Date.now() - started} ms`,
                  ...problems.map((p) => `problem: ${p}`),
                  ...missing.map((name) => `no art row: ${name}`)];
  fs.writeFileSync(path.join(o.out, 'report.txt'), report.join('\n') + '\n');
  console.log(`art: ${report[0]}`);
  for (const p of problems) console.log(`art: warning: ${p}`);
  if (missing.length)
    console.log(`art: ${missing.length} pictures have no art row yet and are drawn as labelled boxes (list in ${path.join(o.out, 'report.txt')})`);
}

main().catch((e) => {
  console.error(`art: ${e.message}`);
  process.exit(1);
});
