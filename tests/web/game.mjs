// The game's page as the browser tests see it: the game's own state (the desktop's --dump,
// through the page), where a node is on the page, taps there, and pictures of the canvas.
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Game {
  constructor(page, baseUrl) {
    this.page = page;
    this.baseUrl = baseUrl;
    this.errors = [];
    page.on('console', (m) => {
      if (m.type() === 'error') this.errors.push(`console: ${m.text()}`);
    });
    page.on('pageerror', (e) => this.errors.push(`page: ${e.message}`));
    page.on('requestfailed', (r) => this.errors.push(`request: ${r.url()} ${r.failure()?.errorText}`));
    page.on('response', (r) => {
      if (r.status() >= 400) this.errors.push(`response: ${r.status()} ${r.url()}`);
    });
  }

  // Loads the page (again) with this query and waits until the game has drawn its first frame.
  async open(query) {
    await this.page.goto(this.baseUrl + query, { waitUntil: 'load' });
    await this.page.waitForFunction(() => window.cookingFirstFrame !== undefined || window.cookingResult !== undefined,
                                    { timeout: 60000 });
  }

  async state() {
    return this.page.evaluate(() => JSON.parse(UTF8ToString(Module._cooking_state_json())));
  }

  async waitFor(condition, seconds) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (await condition()) return true;
      await sleep(100);
    }
    return false;
  }

  async waitForScreen(name, seconds = 60) {
    return this.waitFor(async () => {
      const state = await this.state();
      return state.screen === name && !state.incomingScreen;
    }, seconds);
  }

  // Waits until this much game time has passed.
  async settle(seconds) {
    const start = (await this.state()).time;
    await this.waitFor(async () => (await this.state()).time >= start + seconds, seconds * 10 + 10);
  }

  // Every node drawing this picture, with whether it shows (visible, not transparent, and so
  // every node above it).
  async nodes(picture) {
    const found = [];
    const walk = (node, shown) => {
      const here = shown && node.visible && node.opacity > 0;
      if (node.picture === picture) found.push({ ...node, shown: here });
      for (const child of node.children || []) walk(child, here);
    };
    walk((await this.state()).tree, true);
    return found;
  }

  async node(picture) {
    const shown = (await this.nodes(picture)).filter((n) => n.shown);
    if (!shown.length) throw new Error(`no ${picture} shows on the screen`);
    return shown[0];
  }

  // A design point (y up) on the page, in CSS pixels.
  async toPage([x, y]) {
    const { designSize } = await this.state();
    const box = await this.page.$eval('#canvas', (c) => {
      const r = c.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    return { x: box.left + (x / designSize[0]) * box.width, y: box.top + (1 - y / designSize[1]) * box.height,
             scale: box.width / designSize[0] };
  }

  async centre(node) {
    const [x, y, w, h] = node.worldBox;
    return this.toPage([x + w / 2, y + h / 2]);
  }

  async tap(node) {
    const at = await this.centre(node);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  async adEvent(name) {
    // Not through ccall, which gives a promise in this build (the autoplay's turns).
    const sent = await this.page.evaluate((n) => {
      const size = lengthBytesUTF8(n) + 1;
      const text = _malloc(size);
      stringToUTF8(n, text, size);
      const taken = Module._cooking_ad_event(text);
      _free(text);
      return taken;
    }, name);
    if (!sent) throw new Error(`the page's ad service took no ${name}`);
  }

  async audioState() {
    return this.page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  }

  async result(seconds) {
    try {
      await this.page.waitForFunction(() => window.cookingResult !== undefined, { timeout: seconds * 1000, polling: 500 });
    } catch {
      return null;
    }
    return this.page.evaluate(() => window.cookingResult);
  }

  // The canvas as a picture: how many colours it has, its size and the window's.
  async canvasStats() {
    const box = await this.page.$eval('#canvas', (c) => {
      const r = c.getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height, windowWidth: innerWidth, windowHeight: innerHeight };
    });
    const png = await this.page.screenshot({ clip: { x: box.x, y: box.y, width: box.width, height: box.height }, encoding: 'base64' });
    const colours = await this.page.evaluate(async (data) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = canvas.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      const pixels = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
      const seen = new Set();
      for (let i = 0; i < pixels.length; i += 4 * 7) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      return seen.size;
    }, png);
    return { ...box, colours, aspect: box.width / box.height };
  }

  // Whether the middle of the node on the screen has the colour of the middle of its picture
  // file (read from the page's own files): the picture is drawn there, not something else.
  async pictureMatches(node, picture) {
    const at = await this.centre(node);
    const [, , w, h] = node.worldBox;
    const side = Math.max(4, Math.min(w, h) * at.scale * 0.3);
    const png = await this.page.screenshot({ clip: { x: at.x - side / 2, y: at.y - side / 2, width: side, height: side }, encoding: 'base64' });
    const { screen, file } = await this.page.evaluate(async (data, name) => {
      const mean = async (blob, part) => {
        const bitmap = await createImageBitmap(blob);
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = canvas.getContext('2d');
        g.drawImage(bitmap, 0, 0);
        const cw = Math.max(1, Math.round(bitmap.width * part)), ch = Math.max(1, Math.round(bitmap.height * part));
        const pixels = g.getImageData((bitmap.width - cw) >> 1, (bitmap.height - ch) >> 1, cw, ch).data;
        const sum = [0, 0, 0];
        let n = 0;
        for (let i = 0; i < pixels.length; i += 4) {
          if (pixels[i + 3] < 128) continue;
          sum[0] += pixels[i]; sum[1] += pixels[i + 1]; sum[2] += pixels[i + 2]; n++;
        }
        return sum.map((v) => Math.round(v / Math.max(1, n)));
      };
      const path = ['/Resources/' + name, '/art/' + name].find((p) => FS.analyzePath(p).exists);
      const bytes = FS.readFile(path);
      return {
        screen: await mean(await (await fetch(`data:image/png;base64,${data}`)).blob(), 1),
        file: await mean(new Blob([bytes], { type: 'image/png' }), 0.3),
      };
    }, png, picture);
    const off = Math.max(...screen.map((v, i) => Math.abs(v - file[i])));
    return { ok: off <= 48, detail: `screen ${screen} vs picture ${file}` };
  }

  checkNoErrors(check, label, allowed = []) {
    const errors = this.errors.filter((e) => !allowed.some((r) => r.test(e)));
    check(errors.length === 0, `${label}: no console error`, errors.slice(0, 5).join(' | '));
    this.errors = [];
  }
}
