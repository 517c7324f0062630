// Reads the picture manifest (sizes) and the picture catalogue (what each picture looks like).
// The formats are described in docs/art.md. Problems are collected, never thrown: a bad row
// only costs its own picture, which then falls back to the labelled box.
import fs from 'node:fs';
import path from 'node:path';

function textFiles(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs.readdirSync(folder).filter((f) => f.endsWith('.txt')).sort().map((f) => path.join(folder, f));
}

function rows(file, each) {
  fs.readFileSync(file, 'utf8').split('\n').forEach((raw, i) => {
    const line = raw.trim();
    if (line && !line.startsWith('#')) each(line, `${path.basename(file)}:${i + 1}`);
  });
}

// name -> { width, height, shape }
export function readManifest(folder, problems) {
  const pictures = new Map();
  for (const file of textFiles(folder)) {
    rows(file, (line, where) => {
      const f = line.split('|').map((s) => s.trim());
      const m = /^(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?)$/.exec(f[1] || '');
      if (!m) return problems.push(`${where}: no size`);
      pictures.set(f[0], { width: Number(m[1]), height: Number(m[2]), shape: f[2] || 'rounded' });
    });
  }
  return pictures;
}

const COLOUR = /^#[0-9a-fA-F]{6}$/;

function numbers(text, count) {
  const v = text.split(',').map(Number);
  return v.length === count && v.every(Number.isFinite) ? v : null;
}

// One layer: "icon NAME opt..." or "draw NAME opt...".
function parseLayer(text) {
  const words = text.trim().split(/\s+/);
  const [kind, source, ...opts] = words;
  if (kind !== 'icon' && kind !== 'draw') return { error: `a layer starts with 'icon' or 'draw', not '${kind}'` };
  if (!source) return { error: `'${kind}' needs a name` };
  const layer = { kind, source, box: [0, 0, 1, 1], stretch: false, rotate: 0, flipX: false, flipY: false,
                  tint: null, tintAmount: 1, color: null, opacity: 1, crop: null, align: 'center' };
  for (const opt of opts) {
    const eq = opt.indexOf('=');
    const key = eq < 0 ? opt : opt.slice(0, eq);
    const value = eq < 0 ? '' : opt.slice(eq + 1);
    if (key === 'stretch' && eq < 0) layer.stretch = true;
    else if (key === 'at' && numbers(value, 4)) layer.box = numbers(value, 4);
    else if (key === 'crop' && numbers(value, 4)) layer.crop = numbers(value, 4);
    else if (key === 'rot' && Number.isFinite(Number(value))) layer.rotate = Number(value);
    else if (key === 'flip' && /^(x|y|xy)$/.test(value)) {
      layer.flipX = value.includes('x');
      layer.flipY = value.includes('y');
    } else if (key === 'tint' && COLOUR.test(value.split('/')[0])) {
      const [c, amount] = value.split('/');
      layer.tint = c;
      layer.tintAmount = amount === undefined ? 1 : Math.min(1, Math.max(0, Number(amount) || 0));
    } else if (key === 'color' && COLOUR.test(value)) layer.color = value;
    else if (key === 'alpha' && Number.isFinite(Number(value))) layer.opacity = Math.min(1, Math.max(0, Number(value)));
    else if (key === 'align' && /^(center|top|bottom|left|right)$/.test(value)) layer.align = value;
    else return { error: `cannot read '${opt}'` };
  }
  return layer;
}

// name -> { layers, where }
export function readCatalogue(folder, problems) {
  const pictures = new Map();
  for (const file of textFiles(folder)) {
    rows(file, (line, where) => {
      const bar = line.indexOf('|');
      if (bar < 0) return problems.push(`${where}: expected 'name.png | layer ; layer ...'`);
      const name = line.slice(0, bar).trim();
      if (!/^[A-Za-z0-9_. &'-]+\.png$/.test(name)) return problems.push(`${where}: '${name}' is not a bare .png name`);
      if (pictures.has(name)) return problems.push(`${where}: '${name}' has art twice (first at ${pictures.get(name).where})`);
      const layers = [];
      for (const text of line.slice(bar + 1).split(';')) {
        const layer = parseLayer(text);
        if (layer.error) return problems.push(`${where}: ${layer.error}`);
        layers.push(layer);
      }
      pictures.set(name, { layers, where });
    });
  }
  return pictures;
}
