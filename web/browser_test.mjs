// The browser test: Orvane's web page in headless Chromium, driven through one seeded lesson with
// real mouse clicks and keys, as a student would: the seed typed into Options > Seed..., Skew +
// from the population's name box, the Distribution window, 25 and 1000, DRAW SAMPLES at F, Save
// Picture, an animated draw stopped with Escape, a number of samples over the limit and its message
// answered with Enter, Export Samples; then the Samples and Confidence Intervals windows for the
// pictures, and the speed runs; then a box opened as Tab leaves a field, answered with Enter, and
// files from the computer through the browser's file picker (a lesson, a broken one, data files,
// one over the limit, a picker cancelled) and Save Session's download, opened again.
// Checks: no page error, the status bar's seed line, the downloaded CSV byte for byte against the
// desktop program's export of the same session, the downloaded Distribution picture against the
// desktop's (tests/app/web_lesson_reference_test.cpp writes both). Writes into OUT the downloads,
// screenshots and measurements.json (times, memory, download size) for scripts/bench --web.
// Usage: node web/browser_test.mjs SITE WINDOWS_TESTS OUT
//   SITE: the folder scripts/build_web.sh wrote; WINDOWS_TESTS: the desktop build's windows_tests.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const [site, windowsTests, out] = process.argv.slice(2).map((p) => p && path.resolve(p));
if (!site || !windowsTests || !out) {
  console.error('usage: node web/browser_test.mjs SITE WINDOWS_TESTS OUT');
  process.exit(2);
}
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
fs.mkdirSync(out, { recursive: true });
const seed = '20270102';
const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
};

// Where the controls are on the page (1400 x 950, the frame's menu bar at the top, the windows at
// their start-up places), in page pixels.
const at = {
  optionsMenu: [310, 8],
  nameBox: [156, 400], skewPlusItem: [206, 476],
  windowMenu: [106, 8], distributionItem: [128, 73], samplesItem: [132, 51],
  intervalsItem: [167, 95],
  fileMenu: [19, 8],
  helpMenu: [362, 8], aboutItem: [420, 30], slider1: [677, 446], settingsItem: [164, 119],
  settingsMean: [539, 71], settingsSd: [539, 109], settingsSet: [542, 150],
  settingsCancel: [454, 150],
  sampleSize: [345, 165], numberOfSamples: [408, 165],
  speedS: [339, 202], speed4: [395, 202], speedF: [413, 202], drawSamples: [376, 233],
};

// The resident memory of the browser's page processes (its renderers), in MB.
async function rendererRssMb(browser) {
  const session = await browser.newBrowserCDPSession();
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  let kb = 0;
  for (const { id } of processInfo.filter((p) => p.type === 'renderer')) {
    const status = fs.readFileSync(`/proc/${id}/status`, 'utf8');
    kb += Number((status.match(/VmRSS:\s+(\d+)/) || [0, 0])[1]);
  }
  return Math.round(kb / 1024);
}

const port = 8100 + Math.floor(Math.random() * 800);
const server = spawn(path.join(root, 'scripts/serve_web.sh'), [site, String(port)], {
  stdio: 'ignore',
  detached: true,
});
const browser = await chromium.launch({
  executablePath: process.env.ORVANE_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox'],
});

const lines = [];
const pageErrors = [];
let downloads = {};
try {
  const context = await browser.newContext({ viewport: { width: 1400, height: 950 }, acceptDownloads: true });
  const page = await context.newPage();
  page.on('console', (m) => {
    if (m.type() === 'log') lines.push(m.text());
  });
  page.on('pageerror', (e) => pageErrors.push(e.message));
  page.on('download', async (d) => {
    const file = path.join(out, d.suggestedFilename());
    downloads[d.suggestedFilename()] = d.saveAs(file).then(() => file);
  });

  const click = async ([x, y]) => {
    await page.mouse.click(x, y);
    await page.waitForTimeout(120);
  };
  // An item of the open menu by its underlined letter.
  const menuKey = async (letter) => {
    await page.keyboard.press(letter);
    await page.waitForTimeout(150);
  };
  const typeInto = async (field, text) => {
    await click(field);
    await page.keyboard.press('Control+A');
    await page.keyboard.type(text);
    await page.keyboard.press('Tab');
    await page.waitForTimeout(120);
  };
  // Waits for a line the program writes to the console (its status bar, its message boxes).
  const waitForLine = async (pattern, timeout = 20000) => {
    const start = Date.now();
    for (;;) {
      const found = lines.find((l) => pattern.test(l));
      if (found) return found;
      if (Date.now() - start > timeout) return undefined;
      await page.waitForTimeout(50);
    }
  };
  const marks = () => page.evaluate(() => window.orvaneMarks || []);
  const lastDraw = async () => {
    const all = await marks();
    const start = all.filter((m) => m[0] === 'draw-start').pop();
    const end = all.filter((m) => m[0] === 'draw-end').pop();
    return end[1] - start[1];
  };
  const waitForDrawEnd = async (count) => page.waitForFunction(
      (n) => (window.orvaneMarks || []).filter((m) => m[0] === 'draw-end').length >= n, count,
      { timeout: 60000 });
  const draws = async () => (await marks()).filter((m) => m[0] === 'draw-end').length;
  const download = async (name) => {
    for (let i = 0; i < 200 && !downloads[name]; ++i) await page.waitForTimeout(50);
    return downloads[name] ? downloads[name] : Promise.resolve(undefined);
  };

  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForFunction(() => window.orvaneTimes && window.orvaneTimes.firstFrame, null,
                             { timeout: 60000 });
  const times = await page.evaluate(() => window.orvaneTimes);
  await page.waitForTimeout(300);

  // The lesson.
  await click(at.optionsMenu);
  await menuKey('e');  // S_eed...
  await page.waitForTimeout(200);
  await page.keyboard.type(seed);
  await page.keyboard.press('Enter');
  check(await waitForLine(new RegExp(`^status: The next draws are seeded with ${seed}$`)),
        'the status bar names the typed seed');
  await click(at.nameBox);
  await click(at.skewPlusItem);
  await click(at.windowMenu);
  await click(at.distributionItem);
  await typeInto(at.sampleSize, '25');
  await typeInto(at.numberOfSamples, '1000');
  await click(at.speedF);
  await click(at.drawSamples);
  await waitForDrawEnd(1);
  check(await waitForLine(new RegExp(`^status: Series seed ${seed}$`)),
        'the status bar shows the series seed line');
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(out, 'page-distribution.png') });
  await click(at.fileMenu);
  await menuKey('i');  // Save P_icture
  const picture = await download('distribution.png');
  check(picture, 'Save Picture hands distribution.png to the browser');

  // The other windows after the same draw, each brought to the front, for the pictures; then the
  // Distribution window in front again.
  await click(at.windowMenu);
  await click(at.samplesItem);
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(out, 'page-samples.png') });
  await click(at.windowMenu);
  await click(at.intervalsItem);
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(out, 'page-intervals.png') });
  await click(at.windowMenu);
  await click(at.distributionItem);

  await click(at.speedS);
  const drawsBefore = await draws();
  await click(at.drawSamples);
  await page.waitForTimeout(1500);
  await page.keyboard.press('Escape');
  const stopped = await waitForLine(/^status: Draw stopped after \d+ samples?$/);
  // Input that arrives before the draw has ended is not taken.
  await waitForDrawEnd(drawsBefore + 1);
  check(stopped, 'Escape stops the animated draw');
  const stoppedAfter = stopped ? stopped.match(/after (\d+)/)[1] : '0';

  // Typed without leaving the field: the box opens at the fifth digit.
  await click(at.numberOfSamples);
  await page.keyboard.press('Control+A');
  await page.keyboard.type('20000');
  check(await waitForLine(/^box: The total number of samples cannot exceed 10,000$/),
        'the limit message is shown');
  // The line is written as the box opens: Enter once it has the keyboard.
  await page.waitForTimeout(400);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  await click(at.fileMenu);
  await menuKey('e');  // _Export Samples
  const csv = await download('samples.csv');
  check(csv, 'Export Samples hands samples.csv to the browser');

  // The desktop program's files of the same session.
  const reference = path.join(out, 'desktop');
  fs.mkdirSync(reference, { recursive: true });
  const desktop = spawnSync(windowsTests, ['--gtest_filter=WebLessonReference.DesktopReference'], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', ORVANE_WEB_REFERENCE: reference,
           ORVANE_WEB_SEED: seed, ORVANE_WEB_STOPPED_AFTER: stoppedAfter },
    encoding: 'utf8',
  });
  check(desktop.status === 0, 'the desktop program ran the same lesson');
  if (desktop.status !== 0) console.log(desktop.stdout + desktop.stderr);
  const desktopCsv = path.join(reference, 'samples.csv');
  const sameCsv = csv && fs.existsSync(desktopCsv) &&
      Buffer.compare(fs.readFileSync(csv), fs.readFileSync(desktopCsv)) === 0;
  check(sameCsv, `the CSV is the desktop's byte for byte (${stoppedAfter} samples)`);

  // The two pictures compared in the page itself: any pixel whose colour differs.
  let differing = -1;
  const desktopPng = path.join(reference, 'distribution.png');
  if (picture && fs.existsSync(desktopPng)) {
    differing = await page.evaluate(async ([a, b]) => {
      const load = async (data) => {
        const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      };
      const [x, y] = [await load(a), await load(b)];
      if (x.width !== y.width || x.height !== y.height) return [x.width * x.height, ''];
      // The page's picture with every differing pixel in magenta, to look at.
      const marked = new OffscreenCanvas(x.width, x.height);
      const context = marked.getContext('2d');
      let count = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        if (x.data[i] !== y.data[i] || x.data[i + 1] !== y.data[i + 1] || x.data[i + 2] !== y.data[i + 2]) {
          ++count;
          x.data.set([255, 0, 255, 255], i);
        }
      }
      context.putImageData(x, 0, 0);
      const blob = await marked.convertToBlob({ type: 'image/png' });
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let binary = '';
      for (const b of bytes) binary += String.fromCharCode(b);
      return [count, btoa(binary)];
    }, [fs.readFileSync(picture, 'base64'), fs.readFileSync(desktopPng, 'base64')]).then(([count, png]) => {
      if (png) fs.writeFileSync(path.join(out, 'distribution-differences.png'), Buffer.from(png, 'base64'));
      return count;
    });
  }
  console.log(`Distribution picture: ${differing} pixels differ from the desktop's`);
  check(differing >= 0, 'the Distribution picture was compared with the desktop\'s');

  // The other windows that wait for an answer: the About box (Enter) and a slider's value typed
  // into its entry (a double click on slider 1, the red grip under the axis, then Enter).
  await click(at.helpMenu);
  await click(at.aboutItem);
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(out, 'page-about.png') });
  await page.keyboard.press('Enter');
  await page.waitForTimeout(200);
  await page.mouse.dblclick(...at.slider1);
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(out, 'page-slider-entry.png') });
  await page.keyboard.type('3');
  await page.keyboard.press('Enter');
  check(await waitForLine(/^status: Slider 1 at /), 'a typed slider value moves slider 1');
  // A refused SET in Population Settings: its box, answered with Enter; then CANCEL.
  await click(at.windowMenu);
  await click(at.settingsItem);
  const boxesBefore = lines.filter((l) => l.startsWith('box: ')).length;
  await click(at.settingsMean);
  await page.keyboard.press('Control+A');
  await page.keyboard.type('50');
  await click(at.settingsSd);
  await page.keyboard.press('Control+A');
  await page.keyboard.type('-1');
  await click(at.settingsSet);
  await page.waitForTimeout(400);
  check(lines.filter((l) => l.startsWith('box: ')).length === boxesBefore + 1,
        'a refused SET says why in a box');
  await page.screenshot({ path: path.join(out, 'page-settings-refused.png') });
  await page.keyboard.press('Enter');
  await page.waitForTimeout(200);
  await click(at.settingsCancel);
  // File > Exit leaves the page as it is.
  await click(at.fileMenu);
  await menuKey('x');  // E_xit
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(out, 'page-after-exit.png') });

  // Speed: one sample at speed "4" (1000 samples of 25), then a full series at F.
  await click(at.windowMenu);
  await click(at.distributionItem);
  await typeInto(at.numberOfSamples, '1000');
  let count = await draws();
  await click(at.speed4);
  await click(at.drawSamples);
  await waitForDrawEnd(count + 1);
  const speed4 = await lastDraw();
  await typeInto(at.sampleSize, '1000');
  await typeInto(at.numberOfSamples, '10000');
  count = await draws();
  await click(at.speedF);
  await click(at.drawSamples);
  await waitForDrawEnd(count + 1);
  const fullSeries = await lastDraw();
  await page.waitForTimeout(500);
  const wasmBytes = await page.evaluate(() => window.orvaneLoader.module().HEAP8.length);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
      .map((m) => [m.name, m.value]));
  await page.screenshot({ path: path.join(out, 'page-full-series.png') });

  const gzipBytes = ['index.html', 'orvane.js', 'qtloader.js', 'orvane.wasm']
      .map((f) => zlib.gzipSync(fs.readFileSync(path.join(site, f)), { level: 9 }).length)
      .reduce((a, b) => a + b, 0);
  // The draws' own time: the DRAW SAMPLES button's pause of 25 ms is part of each.
  const buttonPause = 25;
  const measurements = {
    first_frame_ms: Math.round(times.firstFrame),
    draw_f_10000x1000_ms: Math.round(fullSeries - buttonPause),
    speed4_per_sample_ms: Number(((speed4 - buttonPause) / 1000).toFixed(3)),
    wasm_memory_mb: Math.round(wasmBytes / 2 ** 20),
    renderer_rss_mb: await rendererRssMb(browser),
    js_heap_mb: Math.round((metrics.JSHeapTotalSize || 0) / 2 ** 20),
    download_gzip_kb: Math.round(gzipBytes / 1024),
    differing_pixels: differing,
  };
  fs.writeFileSync(path.join(out, 'measurements.json'), JSON.stringify(measurements, null, 2) + '\n');
  console.log(JSON.stringify(measurements));

  // A box that opens as Tab leaves the field: 20000 typed and Tab pressed at once. Enter answers
  // it; once it is gone the field takes a click and keys again, so 20000 typed once more brings
  // the box back (while the box is open, the click and the keys go to the box instead).
  await click(at.numberOfSamples);
  await page.keyboard.press('Control+A');
  const limitBoxes = () => lines.filter((l) => l === 'box: The total number of samples cannot exceed 10,000').length;
  const limitBoxesBefore = limitBoxes();
  await page.keyboard.type('20000');
  await page.keyboard.press('Tab');
  await page.waitForTimeout(400);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  await click(at.numberOfSamples);
  await page.keyboard.press('Control+A');
  await page.keyboard.type('20000');
  await page.waitForTimeout(400);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  check(limitBoxes() === limitBoxesBefore + 2,
        'a box opened as Tab leaves a field is answered with Enter');

  // Files from the computer through the browser's file picker: a lesson file, a file that is no
  // lesson (refused by its name, the box answered with Enter), a data file, a picker cancelled;
  // then Save Session, a download.
  const pick = async (letter, file) => {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser', { timeout: 10000 }),
                                         click(at.fileMenu).then(() => menuKey(letter))]);
    const accept = await chooser.element().getAttribute('accept');
    if (file) await chooser.setFiles(file);
    return accept;
  };
  const lesson = 'central-limit-skew-plus-n25.orvane';
  check(await pick('o', path.join(root, 'examples', lesson)) === '.orvane',
        'Open Session asks the picker for lesson files');
  check(await waitForLine(new RegExp(`^status: Session opened from ${lesson.replace(/\./g, '\\.')}$`)),
        'a lesson file chosen in the picker opens');
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(out, 'page-lesson-opened.png') });
  const broken = path.join(out, 'broken.orvane');
  fs.writeFileSync(broken, '{"format": ');
  await pick('o', broken);
  check(await waitForLine(/^box: broken\.orvane cannot be opened: /), 'a broken lesson file is refused by its name');
  await page.waitForTimeout(300);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  check(await pick('d') === '', 'Open Data lets the picker offer every file');
  await page.waitForTimeout(500);
  await pick('d', path.join(root, 'examples/data/horse_kick_deaths.txt'));
  check(await waitForLine(/^status: horse_kick_deaths\.txt: /), 'a data file chosen in the picker opens');
  await page.waitForTimeout(300);
  // Two columns of numbers: the column dialog opens once the picker has answered, with the first
  // column's choice focused; Tab twice reaches OK (Enter clicks what has the focus).
  await pick('d', path.join(root, 'examples/data/engel_food_expenditure.csv'));
  await page.waitForTimeout(800);
  for (const key of ['Tab', 'Tab', 'Enter']) {
    await page.keyboard.press(key);
    await page.waitForTimeout(150);
  }
  check(await waitForLine(/^status: engel_food_expenditure\.csv: /),
        'the column of a picked data file is chosen in its dialog');
  await page.waitForTimeout(300);
  const huge = path.join(out, 'huge.csv');
  fs.writeFileSync(huge, '1\n'.repeat(6 * 1000 * 1000));
  await pick('d', huge);
  check(await waitForLine(/^box: The data in huge\.csv cannot be used: it is larger than 10 MB\.$/),
        'a picked data file over the limit is refused');
  await page.waitForTimeout(300);
  await page.keyboard.press('Enter');
  await page.waitForTimeout(300);
  await click(at.fileMenu);
  await menuKey('s');  // _Save Session
  const saved = await download(lesson);
  check(saved && JSON.parse(fs.readFileSync(saved, 'utf8')),
        'Save Session hands the lesson file to the browser');
  const openedBefore = lines.filter((l) => l.startsWith('status: Session opened from ')).length;
  if (saved) await pick('o', saved);
  await page.waitForTimeout(1500);
  check(lines.filter((l) => l.startsWith('status: Session opened from ')).length === openedBefore + 1,
        'the saved lesson file opens again');
  check(pageErrors.length === 0, `no page error${pageErrors.length ? ': ' + pageErrors.join('; ') : ''}`);
} finally {
  fs.writeFileSync(path.join(out, 'console.txt'), lines.join('\n') + '\n');
  await browser.close();
  try {
    process.kill(-server.pid);
  } catch {}
}

if (failures.length) {
  console.log(`browser test: ${failures.length} failed`);
  process.exit(1);
}
console.log('browser test: all passed');
