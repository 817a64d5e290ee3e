// Prints the page's figures that web/browser_test.mjs measured (OUT/measurements.json) as a table
// against their goals, for scripts/bench --web. Exit status 1 when a goal is missed.
// Usage: node web/report_speed.mjs OUT
import fs from 'node:fs';
import path from 'node:path';

const m = JSON.parse(fs.readFileSync(path.join(process.argv[2], 'measurements.json'), 'utf8'));
const rows = [
  ['page load to first painted frame (localhost)', m.first_frame_ms, 'ms', 3000],
  ['DRAW SAMPLES at F, 10,000 x 1,000', m.draw_f_10000x1000_ms, 'ms', 300],
  ['one sample at speed "4" (n = 25)', m.speed4_per_sample_ms, 'ms', 1],
  ['memory of the tab after a full series (private)', m.tab_private_mb, 'MB', 200],
  ['  of it the program\'s own (WebAssembly memory)', m.wasm_memory_mb, 'MB', null],
  ['  resident, with Chromium\'s shared code', m.tab_resident_mb, 'MB', null],
  ['download (gzip)', m.download_gzip_kb, 'KiB', null],
  ['Distribution picture: pixels unlike the desktop\'s', m.differing_pixels, '', null],
];
let missed = 0;
for (const [what, value, unit, goal] of rows) {
  const verdict = goal === null ? 'stated' : value < goal ? 'pass' : 'FAIL';
  if (verdict === 'FAIL') ++missed;
  console.log(`${what.padEnd(52)} ${String(value).padStart(8)} ${unit.padEnd(4)} ` +
              `${goal === null ? '' : '< ' + goal}`.padEnd(9) + ` ${verdict}`);
}
process.exit(missed ? 1 : 0);
