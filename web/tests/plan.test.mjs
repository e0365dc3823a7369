// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan page in a real browser: a profile opened through the file
// picker, its table, totals and diagrams against `portcalc-cli plan`, an
// edit at the keyboard, undo, a refused value, and the saved file read
// back by the desktop's reader.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { cli, exampleProfile, open, screenshots, siteInBrowser } from './harness.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'portcalc-web-'));
const site = siteInBrowser(before, after);

// A figure as the table shows it, formatted here on its own.
const shown = (value, decimals) => value.toFixed(decimals).replace('.', ',');
const figureColumns = [
  ['Steuerzeit °', 'timing_deg', 2], ['Oberkante mm', 'edge_mm', 3], ['Öffnet °', 'opens_deg', 2],
  ['Schließt °', 'closes_deg', 2], ['Offen ms', 'open_time_ms', 3], ['Winkelfläche mm²·°', 'angle_area_mm2deg', 1],
  ['Zeitfläche mm²·s', 'time_area_mm2s', 4], ['STA s/m', 'sta_s_per_m', 6],
];

async function table(page) {
  const grid = page.getByRole('grid');
  const headers = await grid.locator('thead th').allTextContents();
  const rows = await grid.locator('tbody tr').evaluateAll((trs) => trs.map((tr) => Array.from(tr.cells, (td) => td.textContent)));
  return { headers, rows };
}

// What a reader finds in a PDF: its text, as poppler extracts it.
function pdfText(path) {
  const run = spawnSync('pdftotext', ['-layout', path, '-'], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

function planJson(path) {
  const run = cli('plan', path, '--format', 'json');
  assert.equal(run.status, 0, run.err);
  return JSON.parse(run.out);
}

async function openProfile(page, path) {
  const chooser = page.waitForEvent('filechooser');
  const menu = page.locator('#plan-menu');
  if (await menu.isVisible()) await menu.click();  // on a phone the commands are folded
  await page.getByRole('button', { name: 'Öffnen…' }).click();
  await (await chooser).setFiles(path);
  await page.getByRole('alert').filter({ hasText: 'geöffnet' }).waitFor();
}

test('the example profile: table, totals and diagrams as the command line has them', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan' });
  await openProfile(page, exampleProfile);
  const expected = planJson(exampleProfile);
  const { headers, rows } = await table(page);
  assert.equal(rows.length, expected.ports.length);
  expected.ports.forEach((port, r) => {
    assert.equal(rows[r][headers.indexOf('Kanal')], port.name);
    for (const [header, key, decimals] of figureColumns) {
      assert.equal(rows[r][headers.indexOf(header)], shown(port[key], decimals), `${port.name} ${header}`);
    }
  });
  const totals = await page.locator('.totals li').allTextContents();
  assert.ok(totals.includes(`Auslass-STA ${shown(expected.exhaust.sta_s_per_m, 6)} s/m, Überström-STA ${shown(expected.transfer.sta_s_per_m, 6)} s/m`), totals.join('\n'));
  assert.ok(totals.some((line) => line.startsWith(`Vorauslass ${shown(expected.blowdown.deg, 2)} ° = ${shown(expected.blowdown.ms, 3)} ms`)), totals.join('\n'));
  // The circle says each port's opening and closing in words.
  const circle = page.getByRole('img', { name: 'Steuerdiagramm' });
  const first = expected.ports[0];
  assert.equal(await circle.locator('#port-1 > title').textContent(),
    `Auslasskanal ${first.name}: öffnet ${shown(first.opens_deg, 1)}°, schließt ${shown(first.closes_deg, 1)}°`);
  assert.equal(await page.getByRole('img', { name: 'Offene Fläche über dem Kurbelwinkel' }).count(), 1);
  assert.deepEqual(problems, []);
});

test('an edit at the keyboard, its undo, a refused value, and the saved profile', async () => {
  const { page } = await open(site.browser, site.server.url, { hash: '#plan' });
  await openProfile(page, exampleProfile);
  // From the first cell (Exhaust's name) right to its width, and type.
  const { headers } = await table(page);
  await page.getByRole('gridcell').first().focus();
  for (let i = 0; i < headers.indexOf('Breite mm'); ++i) await page.keyboard.press('ArrowRight');
  await page.keyboard.type('40');
  await page.keyboard.press('Enter');

  const widened = JSON.parse(readFileSync(exampleProfile, 'utf8'));
  widened.ports[0].width_mm = 40;
  const widenedPath = join(scratch, 'widened.portplan.json');
  writeFileSync(widenedPath, JSON.stringify(widened));
  const expected = planJson(widenedPath);
  const sta = headers.indexOf('STA s/m');
  assert.equal((await table(page)).rows[0][sta], shown(expected.ports[0].sta_s_per_m, 6));

  // Undo and redo with the keys.
  const original = planJson(exampleProfile);
  await page.keyboard.press('Control+z');
  assert.equal((await table(page)).rows[0][sta], shown(original.ports[0].sta_s_per_m, 6));
  await page.keyboard.press('Control+y');
  assert.equal((await table(page)).rows[0][sta], shown(expected.ports[0].sta_s_per_m, 6));

  // A width that is no number is refused and changes nothing.
  await page.keyboard.type('x');
  await page.keyboard.press('Enter');
  assert.equal(await page.getByRole('alert').filter({ hasText: 'Zahl' }).textContent(),
    "'\u2068x\u2069' ist keine Zahl (das Dezimaltrennzeichen ist ',').");
  await page.keyboard.press('Escape');
  assert.equal((await table(page)).rows[0][sta], shown(expected.ports[0].sta_s_per_m, 6));

  // Saved: the desktop's reader gives the same figures.
  const download = page.waitForEvent('download');
  await page.keyboard.press('Control+s');
  const saved = join(scratch, 'saved.portplan.json');
  await (await download).saveAs(saved);
  assert.deepEqual(planJson(saved), expected);
  assert.equal(JSON.parse(readFileSync(saved, 'utf8')).format, 'portcalc-plan');

  // A reload keeps the plan as it was.
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  assert.equal((await table(page)).rows[0][sta], shown(expected.ports[0].sta_s_per_m, 6));
});

test('a file that is no profile is refused with its reason, and the plan stays', async () => {
  const { page } = await open(site.browser, site.server.url, { hash: '#plan' });
  const before = await table(page);
  const chooser = page.waitForEvent('filechooser');
  const menu = page.locator('#plan-menu');
  if (await menu.isVisible()) await menu.click();  // on a phone the commands are folded
  await page.getByRole('button', { name: 'Öffnen…' }).click();
  await (await chooser).setFiles({ name: 'bad.portplan.json', mimeType: 'application/json',
    buffer: Buffer.from('{"format": "portcalc-plan", "version": 1, "name": "<b>x</b>", "engine": {}, "ports": []}') });
  const box = page.getByRole('alertdialog');
  await box.waitFor();
  assert.match(await box.locator('.box-text').textContent(), /^bad\.portplan\.json konnte nicht geöffnet werden: .*bore_mm/);
  await page.keyboard.press('Enter');
  assert.deepEqual(await table(page), before);

  // The example with one byte that is no UTF-8 in a port's name (as a file
  // saved in Latin-1 has it), and the example in UTF-16: refused, naming the
  // byte, as the desktop refuses them; nothing of them is opened.
  const example = readFileSync(exampleProfile);
  const at = example.indexOf('Transfer A');
  const latin1 = Buffer.concat([example.subarray(0, at), Buffer.from([0xdc]), example.subarray(at + 1)]);
  const utf16 = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(example.toString('utf8'), 'utf16le')]);
  for (const [buffer, offset] of [[latin1, at], [utf16, 0]]) {
    const next = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: 'Öffnen…' }).click();
    await (await next).setFiles({ name: 'other.portplan.json', mimeType: 'application/json', buffer });
    await box.waitFor();
    assert.equal(await box.locator('.box-text').textContent(),
      `other.portplan.json konnte nicht geöffnet werden: Byte ${offset} ist kein UTF-8; ein Profil ist UTF-8 (die Datei ist wohl anders kodiert)`);
    await page.keyboard.press('Enter');
    assert.deepEqual(await table(page), before);
  }
});

test('ports added, moved and removed from the keyboard; CSV and SVG exports', async () => {
  const { page } = await open(site.browser, site.server.url, { hash: '#plan', locale: 'en-GB' });
  await page.getByRole('gridcell').first().focus();
  await page.keyboard.press('Control+Equal');
  let rows = (await table(page)).rows;
  assert.equal(rows.length, 6);
  assert.equal(rows[1][0], 'Port 6');
  await page.keyboard.press('Alt+ArrowUp');
  assert.equal((await table(page)).rows[0][0], 'Port 6');
  // Delete alone clears the cell, never the port: a name is needed, so it is refused.
  await page.keyboard.press('Delete');
  assert.equal((await table(page)).rows.length, 6);
  assert.equal((await table(page)).rows[0][0], 'Port 6');
  await page.keyboard.press('Control+Delete');
  rows = (await table(page)).rows;
  assert.deepEqual(rows.map((r) => r[0]), planJson(exampleProfile).ports.map((p) => p.name));

  const csv = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Table as CSV…' }).click();
  const csvPath = join(scratch, 'plan.csv');
  await (await csv).saveAs(csvPath);
  assert.equal(readFileSync(csvPath, 'utf8'), cli('plan', exampleProfile, '--format', 'csv').out + '\n');

  const svg = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Timing diagram as SVG' }).click();
  const svgPath = join(scratch, 'timing.svg');
  await (await svg).saveAs(svgPath);
  const text = readFileSync(svgPath, 'utf8');
  assert.match(text, /^<\?xml version="1.0" encoding="UTF-8"\?>\n<svg /);
  assert.match(text, /<title>Exhaust port Exhaust: opens 83.0°, closes 277.0°<\/title>/);
  // The bytes the command line (and the desktop window) write for the same plan.
  const cliPath = join(scratch, 'timing-cli.svg');
  const run = cli('diagram', exampleProfile, '--type', 'timing', '--language', 'en', '--decimal', '.', '--output', cliPath);
  assert.equal(run.status, 0, run.err);
  assert.equal(text, readFileSync(cliPath, 'utf8'));
});

test('a refusal names the column the user sees, and the headers explain themselves in German', async () => {
  const { page } = await open(site.browser, site.server.url, { hash: '#plan' });
  await openProfile(page, exampleProfile);
  const { headers } = await table(page);
  const place = headers.indexOf('Lage °');
  assert.ok(place > 0, headers.join(' | '));
  assert.equal(await page.getByRole('grid').locator('thead th').nth(place).getAttribute('title'),
    'Wo die Kanalmitte am Umfang liegt, in Grad von der Mitte der Auslassseite; ein Paar liegt bei ± diesem Winkel. ' +
    'Leer: die Kanalabwicklung ordnet den Kanal nach seiner Art an');
  await page.getByRole('gridcell').first().focus();
  for (let i = 0; i < place; ++i) await page.keyboard.press('ArrowRight');
  await page.keyboard.type('200');
  await page.keyboard.press('Enter');
  // The window says exactly this (the desktop's refusal test).
  assert.equal(await page.locator('#planMessage').textContent(), 'Zeile 1, Lage °: muss zwischen -180 und 180 Grad liegen');
  await page.keyboard.press('Escape');
  assert.equal((await table(page)).rows[0][place], '');
});

test('a screen reader reads the totals under their heading', async () => {
  const { page } = await open(site.browser, site.server.url, { hash: '#plan' });
  await openProfile(page, exampleProfile);
  // Chromium's accessibility tree: a list named by its heading, its lines
  // the figures (π/4 · 54² · 54.5 mm³ = 124.817 cm³).
  const totals = page.getByRole('list', { name: 'Summen' });
  const lines = await totals.getByRole('listitem').allTextContents();
  assert.equal(lines[0], 'Hubraum 124,817 cm³');
  assert.ok(lines.some((line) => line.startsWith('Auslass-STA ')), lines.join('\n'));
});

test('the area diagram reads out the angle and the areas under the pointer', async () => {
  const { page } = await open(site.browser, site.server.url, { hash: '#plan' });
  await openProfile(page, exampleProfile);
  const area = page.getByRole('img', { name: 'Offene Fläche über dem Kurbelwinkel' });
  await area.scrollIntoViewIfNeeded();
  const box = await area.boundingBox();
  // The plot spans 70° to 290° between x = 115 and 1177 of the drawing's 1200.
  await page.mouse.move(box.x + box.width * ((115 + 1062 * (110 / 220)) / 1200), box.y + box.height / 2);
  const text = await page.locator('.read-out').textContent();
  const match = /^(\d+,\d)°: Auslass (\d+,\d) mm², Überströmer (\d+,\d) mm²$/.exec(text);
  assert.ok(match, text);
  assert.ok(Math.abs(Number(match[1].replace(',', '.')) - 180) <= 0.5, text);
});

test('a port dragged on the map moves around the bore as one step; the map is the command line\'s', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan' });
  await openProfile(page, exampleProfile);
  const map = page.getByRole('img', { name: 'Kanalabwicklung RS125 race' });
  // Before any drag, the bytes `portcalc-cli map` writes in English differ
  // only in words; the windows are where the command line puts them.
  const cliMap = join(scratch, 'map.svg');
  assert.equal(cli('map', exampleProfile, '--output', cliMap, '--decimal', ',').status, 0);
  const cliText = readFileSync(cliMap, 'utf8');
  const shownText = await map.evaluate((svg) => new XMLSerializer().serializeToString(svg));
  const exhaustPath = (text) => /<g id="port-0">[\s\S]*?<path d="([^"]+)"/.exec(text)?.[1];
  assert.equal(exhaustPath(shownText), exhaustPath(cliText));

  // The exhaust (at 0° by default) dragged 10 mm of the map to the right.
  await map.scrollIntoViewIfNeeded();
  const box = await map.boundingBox();
  const viewWidth = await map.evaluate((svg) => svg.viewBox.baseVal.width);
  const pixelsPerMm = box.width / viewWidth;
  const exhaust = await map.locator('#port-0 > path').boundingBox();
  const from = { x: exhaust.x + exhaust.width / 2, y: exhaust.y + exhaust.height / 2 };
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + 5 * pixelsPerMm, from.y);
  await page.mouse.move(from.x + 10 * pixelsPerMm, from.y);
  await page.mouse.up();
  // 10 mm along a bore of 54 mm: 10 / (π · 54) · 360° = 21.22°.
  const { headers, rows } = await table(page);
  const place = Number(rows[0][headers.indexOf('Lage °')].replace(',', '.'));
  assert.ok(Math.abs(place - 21.22) < 0.2, rows[0].join(' | '));
  const moved = await page.locator('.port-map #port-0 > path').boundingBox();
  assert.ok(Math.abs(moved.x - exhaust.x - 10 * pixelsPerMm) < 1.5, `${moved.x} ${exhaust.x}`);
  // The row of the port taken is the table's current row.
  assert.equal(await page.locator('tbody tr[aria-selected="true"] td').first().textContent(), 'Exhaust');
  // One step, undone with the key.
  await page.getByRole('gridcell').first().focus();
  await page.keyboard.press('Control+z');
  assert.equal((await table(page)).rows[0][headers.indexOf('Lage °')], '');
  assert.deepEqual(problems, []);
});

// A finger through the browser's own input path, as a phone sends it.
async function swipe(page, from, to) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let step = 1; step <= 8; ++step) {
    const at = { x: from.x + ((to.x - from.x) * step) / 8, y: from.y + ((to.y - from.y) * step) / 8 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

test('on a phone a finger drags a port on the map, and scrolls the map elsewhere', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan', width: 360, height: 740, hasTouch: true });
  await openProfile(page, exampleProfile);
  const map = page.locator('.port-map svg');
  const scroller = page.locator('.port-map > div');
  await map.scrollIntoViewIfNeeded();
  const scrolled = () => scroller.evaluate((element) => element.scrollLeft);
  // The exhaust sits at the middle of a map wider than the phone: scrolled into reach.
  const centre = await map.locator('#port-0 > path').boundingBox();
  await scroller.evaluate((element, by) => { element.scrollLeft += by; }, centre.x + centre.width / 2 - 180);
  const before = await scrolled();
  assert.ok(before > 0);
  const box = await map.boundingBox();
  const pixelsPerMm = box.width / (await map.evaluate((svg) => svg.viewBox.baseVal.width));
  const exhaust = await map.locator('#port-0 > path').boundingBox();
  const from = { x: exhaust.x + exhaust.width / 2, y: exhaust.y + exhaust.height / 2 };
  await swipe(page, from, { x: from.x + 10 * pixelsPerMm, y: from.y });
  // 10 mm along a bore of 54 mm: 21.22°, and the map stayed where it was.
  const placeOfExhaust = async () => {
    await page.locator('#planAllColumns').check();
    const { headers, rows } = await table(page);
    return rows[0][headers.indexOf('Lage °')];
  };
  const place = Number((await placeOfExhaust()).replace(',', '.'));
  assert.ok(Math.abs(place - 21.22) < 0.3, `place ${place}`);
  assert.equal(await scrolled(), before);

  // A finger on bare wall below the ports scrolls the map and moves nothing.
  await map.scrollIntoViewIfNeeded();
  const moved = await map.locator('#port-0 > path').boundingBox();
  const wall = { x: 60, y: moved.y + moved.height + 6 * pixelsPerMm };
  assert.equal(await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.closest('[id^="port-"]') ?? null, wall), null);
  await swipe(page, wall, { x: wall.x + 120, y: wall.y });
  // The browser scrolls after the finger, a frame or two later.
  for (let wait = 0; wait < 20 && (await scrolled()) === before; ++wait) await page.waitForTimeout(100);
  assert.ok((await scrolled()) < before - 40, `scrolled from ${before} to ${await scrolled()}`);
  assert.equal(Number((await placeOfExhaust()).replace(',', '.')), place);
  assert.deepEqual(problems, []);
});

test('on a phone one tap edits a cell, every target is a finger wide, and a step that worked is not red', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan', width: 360, height: 740, hasTouch: true });
  await openProfile(page, exampleProfile);
  const opened = page.locator('#planMessage');
  const red = (element) => element.evaluate((e) => getComputedStyle(e).color);
  const bad = 'rgb(179, 38, 30)';  // the page's colour for a refusal
  assert.notEqual(await red(opened), bad, 'success said in red');
  const cell = page.getByRole('gridcell').nth(2);
  await cell.scrollIntoViewIfNeeded();
  await cell.tap();
  assert.equal(await page.locator('.cell-editor').count(), 1, 'one tap opens the editor');
  await page.keyboard.press('Escape');
  // A refusal is red.
  await cell.tap();
  await page.locator('.cell-editor').fill('x');
  await page.keyboard.press('Enter');
  assert.equal(await red(opened), bad, 'a refusal said in red');
  await page.keyboard.press('Escape');
  const sizes = await page.evaluate(() => [...document.querySelectorAll('.toolbar button, table.ports td')]
    .filter((e) => e.getClientRects().length > 0)
    .map((e) => { const r = e.getBoundingClientRect(); return { text: e.textContent, w: r.width, h: r.height }; }));
  assert.ok(sizes.length > 10);
  for (const { text, h } of sizes) assert.ok(h >= 44, `${text}: ${h} px high`);
  assert.deepEqual(problems, []);
});

test('on a phone: the menu, a baseline, an edit, before and after with the bench work, and the notes', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan', width: 360, height: 740 });
  // The commands are folded into a menu: the table starts on the first screen.
  const menu = page.locator('#plan-menu');
  assert.ok(await menu.isVisible());
  const grid = page.getByRole('grid');
  const top = await grid.evaluate((element) => element.getBoundingClientRect().top);
  assert.ok(top < 740, `the table starts at ${top} px`);
  await menu.click();
  await page.locator('#plan-baseline').click();
  assert.equal(await page.locator('#plan-baseline').isVisible(), false);  // the menu folds again
  assert.match(await page.getByRole('alert').textContent(), /Basis/);

  // The key figures first: the name, then timing, edge, width, wish, STA, file.
  const shownHeaders = await grid.locator('thead th').evaluateAll((ths) =>
    ths.filter((th) => th.getClientRects().length > 0).map((th) => th.textContent));
  assert.deepEqual(shownHeaders, ['Kanal', 'Steuerzeit °', 'Oberkante mm', 'Breite mm', 'Soll °', 'STA s/m', 'Feilen mm']);
  // Exhaust's timing typed on the decimal keyboard: 194 → 196; the arrow
  // passes over the hidden kind.
  await page.getByRole('gridcell').first().focus();
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  assert.equal(await page.locator('td input').getAttribute('inputmode'), 'decimal');
  await page.keyboard.press('Control+a');
  await page.keyboard.type('196');
  await page.keyboard.press('Enter');
  const said = await page.locator('#planComparisonHeading + ul').innerText();
  // mpmath: x(82°) − x(83°) = −0.487255 mm; blowdown 32° → 33°.
  assert.match(said, /Vorauslass 32,0° → 33,0° \(\+1,0°\)/);
  assert.match(said, /Oberkante um 0,487 mm anheben \(Material abtragen\)/);
  // The name set apart, as every name the user typed is (a right-to-left
  // name keeps the brackets where they belong).
  assert.equal(await page.locator('#planComparisonHeading').textContent(), 'Vorher (\u2068RS125 race\u2069) und nachher');

  // The notes: Ctrl+Shift+N, typed, Ctrl+Enter; one undo step.
  await page.keyboard.press('Control+Shift+N');
  const editor = page.locator('dialog[open] textarea');
  await editor.waitFor();
  await editor.fill('Fase 0,5 mm an allen Kanten');
  await page.keyboard.press('Control+Enter');
  await page.locator('dialog[open]').waitFor({ state: 'detached' });
  assert.equal(await page.locator('#planNotesHeading + ul').innerText(), 'Fase 0,5 mm an allen Kanten');
  await page.keyboard.press('Control+z');
  assert.equal(await page.locator('#planNotesHeading').isVisible(), false);

  // Every column on request.
  await page.locator('#planAllColumns').check();
  assert.equal(await grid.locator('thead th').evaluateAll((ths) => ths.filter((th) => th.getClientRects().length > 0).length),
    (await table(page)).headers.length);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), 'wider than the phone');
  await page.screenshot({ path: join(screenshots, 'plan-de-phone-baseline.png'), fullPage: true });
  assert.deepEqual(problems, []);
});

test('on a phone the port names stay put while the table scrolls sideways', async () => {
  const { page } = await open(site.browser, site.server.url, { hash: '#plan', width: 360, height: 740 });
  await page.locator('#planAllColumns').check();
  const name = page.getByRole('gridcell').first();
  const before = await name.evaluate((cell) => cell.getBoundingClientRect().left);
  const box = page.locator('.table-scroll').first();
  await box.evaluate((element) => { element.scrollLeft = 400; });
  const scrolled = await box.evaluate((element) => element.scrollLeft);
  assert.ok(scrolled > 0, 'the table does not scroll on a phone');
  assert.equal(await name.evaluate((cell) => cell.getBoundingClientRect().left), before);
  assert.equal(await name.textContent(), 'Exhaust');
});

test('a wanted timing previewed in shop words and applied with F9 as one step', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan' });
  await openProfile(page, exampleProfile);
  const { headers } = await table(page);
  const wanted = headers.indexOf('Soll °');
  const timing = headers.indexOf('Steuerzeit °');
  await page.getByRole('gridcell').first().focus();
  for (let i = 0; i < wanted; ++i) await page.keyboard.press('ArrowRight');
  await page.keyboard.type('196');
  await page.keyboard.press('Enter');
  const preview = page.locator('#planPreviewHeading + ul');
  // mpmath: x(82°) − x(83°) = −0.487255 mm.
  assert.match(await preview.innerText(), /Exhaust auf 196,00°: Oberkante um 0,487 mm anheben \(Material abtragen\)/);
  await page.keyboard.press('F9');
  assert.equal((await table(page)).rows[0][timing], '196,00');
  assert.equal(await page.locator('#planPreviewHeading').isVisible(), false);  // the wish is reached
  await page.keyboard.press('Control+z');
  assert.equal((await table(page)).rows[0][timing], '194,00');
  assert.deepEqual(problems, []);
});

// Where poppler finds a word on a page of a PDF: the middle of its box, in mm.
function wordsAt(path, pageNumber) {
  const run = spawnSync('pdftotext', ['-bbox', '-f', String(pageNumber), '-l', String(pageNumber), path, '-'],
    { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const words = new Map();
  for (const [, x0, x1, word] of run.stdout.matchAll(/xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</g)) {
    if (!words.has(word)) words.set(word, (Number(x0) + Number(x1)) / 2 * 25.4 / 72);
  }
  return words;
}

// The map printed as the page prints it, on `format`: the PDF, and the
// scale its first sheet has, measured from two axis labels in the PDF
// against their places in the drawing (mm). 1 is 1:1.
async function printedMap(page, format) {
  await page.locator('#plan-print-map').click();
  await page.emulateMedia({ media: 'print' });
  const labels = await page.locator('.print-sheet svg').first().evaluate((svg) =>
    Object.fromEntries(Array.from(svg.querySelectorAll('text'))
      .filter((t) => /^-?(180|90)°$/.test(t.textContent))
      .map((t) => [t.textContent, Number(t.getAttribute('x'))])));
  const pdf = join(scratch, `map-${format}.pdf`);
  await page.pdf({ path: pdf, format, preferCSSPageSize: true });
  await page.emulateMedia({ media: 'screen' });
  const words = wordsAt(pdf, 1);
  const scale = (words.get('-90°') - words.get('-180°')) / (labels['-90°'] - labels['-180°']);
  return { pdf, scale };
}

function pageCount(path) {
  const run = spawnSync('pdfinfo', [path], { encoding: 'utf8' });
  return Number(/Pages:\s+(\d+)/.exec(run.stdout)[1]);
}

test('the port map printed at 1:1 on A4 and Letter and the shop sheet printed as text', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan' });
  await openProfile(page, exampleProfile);
  // The browser's print dialog is the user's; here the page's part up to it.
  await page.evaluate(() => { window.print = () => { window.printed = document.body.dataset.print; }; });
  await page.locator('#plan-print-map').click();
  assert.equal(await page.evaluate(() => window.printed), 'map');
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.getByRole('grid').isVisible(), false);  // the map alone
  await page.emulateMedia({ media: 'screen' });
  // A print leaves nothing behind on the screen.
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  assert.equal(await page.locator('.print-sheets').count(), 0);

  // The scale measured on the paper, A4 and Letter both: the 54 mm bore's
  // map (262 mm wide) on one sheet of either, never shrunk to fit.
  for (const format of ['A4', 'Letter']) {
    const { pdf, scale } = await printedMap(page, format);
    assert.ok(Math.abs(scale - 1) < 0.002, `${format}: printed at ${scale}`);
    assert.equal(pageCount(pdf), 1, format);
    const mapText = pdfText(pdf);
    assert.match(mapText, /100 mm bei 1:1/);
    assert.match(mapText, /↓28,51/);  // the exhaust's edge: deck 1.2 + x(83°) = 28.506 mm (mpmath)
  }
  // A 90 mm bore's map is wider than either paper: two sheets, each at 1:1
  // with its place said, on A4 and on Letter alike.
  const wide = JSON.parse(readFileSync(exampleProfile, 'utf8'));
  wide.engine.bore_mm = 90;
  const widePath = join(scratch, 'wide-bore.portplan.json');
  writeFileSync(widePath, JSON.stringify(wide));
  await openProfile(page, widePath);
  for (const format of ['A4', 'Letter']) {
    const { pdf, scale } = await printedMap(page, format);
    assert.ok(Math.abs(scale - 1) < 0.002, `${format}: printed at ${scale}`);
    assert.equal(pageCount(pdf), 2, format);
    assert.match(pdfText(pdf), /Blatt 1 von 2: Reihe 1, Spalte 1/);
  }
  await openProfile(page, exampleProfile);

  // The sheet: the one the window prints, laid out by the core, the same
  // words and figures as portcalc-cli sheet writes for the same plan.
  await page.emulateMedia({ media: 'screen' });
  await page.evaluate(() => delete document.body.dataset.print);
  await page.keyboard.press('Control+p');
  assert.equal(await page.evaluate(() => window.printed), 'sheet');
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.getByRole('grid').isVisible(), false);  // the sheet alone
  const sheetPdf = join(scratch, 'sheet.pdf');
  await page.pdf({ path: sheetPdf, preferCSSPageSize: true });
  await page.emulateMedia({ media: 'screen' });
  const cliPdf = join(scratch, 'cli-sheet.pdf');
  const run = cli('sheet', exampleProfile, '--language', 'de', '--decimal', ',', '--output', cliPdf);
  assert.equal(run.status, 0, run.err);
  const pageWords = wordsOf(sheetPdf);
  const cliWords = wordsOf(cliPdf);
  for (const expected of ['RS125', 'Auslass-STA', '0,020600', 'Kanalabwicklung', '0,014237']) {
    assert.ok(pageWords.has(expected), `${expected} not in the printed sheet`);
  }
  const onlyCli = [...cliWords].filter((w) => !pageWords.has(w));
  const onlyPage = [...pageWords].filter((w) => !cliWords.has(w));
  assert.deepEqual({ onlyCli, onlyPage }, { onlyCli: [], onlyPage: [] });
  // Every page says whose sheet it is and which page of how many, in the
  // window's words; the browser breaks its pages where it must.
  const pages = pageCount(sheetPdf);
  // (poppler may drop the space beside a name's closing mark).
  const feet = [...pdfText(sheetPdf).replace(/[\u2066-\u2069]/g, '').matchAll(/RS125 race ?— Seite (\d+) von (\d+)/g)]
    .map((m) => `${m[1]}/${m[2]}`);
  assert.deepEqual(feet, Array.from({ length: pages }, (_, i) => `${i + 1}/${pages}`));
  assert.deepEqual(problems, []);
});

// The words of a PDF's text in reading order, as a set: ligatures and the
// marks that set a name apart are no part of a word, and the window's page
// numbers ("RS125 race — Seite 1 von 4") are its own.
function wordsOf(path) {
  const run = spawnSync('pdftotext', ['-raw', path, '-'], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const text = run.stdout.normalize('NFKC').replace(/[\u2066-\u2069]/g, ' ').replace(/^.* — Seite \d+ von \d+$/gm, '');
  // A browser spaces a name's closing mark where Qt sets none: "Exhaust :"
  // is "Exhaust:" as a reader sees it.
  return new Set(text.split(/\s+/).map((w) => w.replace(/:$/, '')).filter((w) => w !== ''));
}

test('references with a verdict, in either STA unit', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan', width: 360, height: 740 });
  await page.evaluate(() => localStorage.removeItem('portcalc.staUnit'));
  const rows = () => page.locator('.reference-table tbody tr').evaluateAll((trs) => trs.map((tr) => Array.from(tr.cells, (c) => c.textContent)));
  let table = await rows();
  assert.equal(table[0][0], 'Auslass');
  // Jennings' exhaust band .00014–.00015 s·cm²/cm³ as published: 0.014–0.015
  // s/m, the race exhaust measured his way above it; its middle at
  // 12000 · plan / 0.0145 rpm.
  assert.equal(table[0][2], '0,014000 – 0,015000');
  const plan = Number.parseFloat(table[0][1].replace(',', '.'));
  assert.equal(table[0][5], String(Math.round(12000 * plan / 0.0145)));
  assert.equal(table[0][6], 'über dem Bereich');
  assert.equal(table[1][6], 'im Bereich');
  await page.locator('#planStaUnit').selectOption('s-cm2/cm3');
  table = await rows();
  assert.match(await page.locator('.reference-table thead').innerText(), /s·cm²\/cm³/);
  assert.ok(Math.abs(Number.parseFloat(table[0][1].replace(',', '.')) * 100 - plan) < 2e-6);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), 'wider than the phone');
  assert.deepEqual(problems, []);
});

test('the head and the pipe: typed on a phone, refused where they should be, undone with the key', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan', width: 360, height: 740 });
  const volume = page.getByLabel('Brennraumvolumen cm³');
  await volume.scrollIntoViewIfNeeded();
  assert.equal(await volume.getAttribute('inputmode'), 'decimal');
  await volume.fill('8,5');
  await volume.press('Enter');
  const head = () => page.locator('#planHeadHeading + ul').innerText();
  // The example's exhaust closes last at 194°, 27.306 mm below the crown's
  // TDC position: (π/4 · 54² · 27.306 / 1000 + 8.5) / 8.5, as the command line has it.
  const cli_ = cli('head', '--bore', '54', '--stroke', '54.5', '--rod', '110', '--head-volume', '8.5',
    '--exhaust-timing', '194', '--format', 'json');
  const trapped = JSON.parse(cli_.out).trapped_cr;
  assert.match(await head(), new RegExp(`Effektive Verdichtung: ${trapped.toFixed(3).replace('.', ',')} : 1`));
  // A squish ratio of 1,5 is refused, said of its field; the plan keeps none.
  const ratio = page.getByLabel('Quetschflächenanteil');
  await ratio.fill('1,5');
  await ratio.press('Enter');
  assert.equal(await page.getByRole('alert').textContent(), 'Quetschflächenanteil: muss größer als 0 und kleiner als 1 sein');
  assert.equal(await ratio.getAttribute('aria-invalid'), 'true');
  await ratio.fill('0,5');
  await ratio.press('Enter');
  const clearance = page.getByLabel('Quetschspalt mm');
  await clearance.fill('0,8');
  await clearance.press('Enter');
  assert.match(await head(), /Quetschgeschwindigkeit, Spitze: \d+,\d m\/s/);
  // Held against the published guidance, its source named.
  assert.match(await head(), /Richtwert von 15 bis 30 m\/s bei der höchsten Drehzahl \(TSR, as quoted by M\. Forrest/);
  // The band's velocity over the crank angle, drawn by the core, in German.
  assert.match(await page.locator('figure.squish #squish-curve > title').textContent(), /Spitze \d+,\d m\/s/);
  // The pipe: 30 mm header, 6° diffuser; 1700 · 194 / 12000 in = 698,1 mm.
  const header = page.getByLabel('Krümmer Ø mm');
  await header.fill('30');
  await header.press('Enter');
  const diffuser = page.getByLabel('Diffusor-Halbwinkel °');
  await diffuser.fill('6');
  await diffuser.press('Enter');
  assert.match(await page.locator('#planPipeHeading + ul').innerText(), /Resonanzlänge \(Kanal bis Reflexionspunkt\): 698,1 mm/);
  await page.screenshot({ path: join(screenshots, 'plan-de-phone-head-pipe.png'), fullPage: true });
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), 'wider than the phone');
  // Saved with the plan; Ctrl+Z takes the last value back.
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('portcalc.plan')).text.includes('"diffuser_half_angle_deg":6')), true);
  await page.keyboard.press('Control+z');
  assert.equal(await diffuser.inputValue(), '4');
  assert.deepEqual(problems, []);
});

test('a piston-port inlet beside exhaust and transfers, as the command line has it, and a kind typed in German', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan' });
  const profile = join(exampleProfile, '..', 'piston-port.portplan.json');
  await openProfile(page, profile);
  const expected = planJson(profile);
  const { headers, rows } = await table(page);
  const inlet = expected.ports[2];
  assert.equal(rows[2][headers.indexOf('Art')], 'Einlass');
  for (const [header, key, decimals] of figureColumns) {
    assert.equal(rows[2][headers.indexOf(header)], shown(inlet[key], decimals), `inlet ${header}`);
  }
  const totals = await page.locator('.totals li').allTextContents();
  assert.ok(totals.includes(`Einlass-STA ${shown(expected.inlet.sta_s_per_m, 6)} s/m`), totals.join('\n'));
  // The circle draws it about TDC; the area curve runs the whole turn.
  const circle = page.getByRole('img', { name: 'Steuerdiagramm' });
  assert.equal(await circle.locator('#port-3 > title').textContent(), 'Einlass Inlet: öffnet 285,0°, schließt 75,0°');
  assert.equal(await page.getByRole('img', { name: 'Offene Fläche über dem Kurbelwinkel' }).locator('#inlet-area').count(), 1);

  // The transfer typed into an inlet: the word of the page's language, one step.
  await page.getByRole('gridcell').nth(headers.length + headers.indexOf('Art')).focus();
  await page.keyboard.type('Einlass');
  await page.keyboard.press('Enter');
  assert.equal((await table(page)).rows[1][headers.indexOf('Art')], 'Einlass');
  const both = JSON.parse(readFileSync(profile, 'utf8'));
  both.ports[1].kind = 'inlet';
  const bothPath = join(scratch, 'two-inlets.portplan.json');
  writeFileSync(bothPath, JSON.stringify(both));
  const after = (await page.locator('.totals li').allTextContents()).join('\n');
  assert.ok(after.includes(`Einlass-STA ${shown(planJson(bothPath).inlet.sta_s_per_m, 6)} s/m`), after);
  await page.keyboard.press('Control+z');
  assert.equal((await table(page)).rows[1][headers.indexOf('Art')], 'Überströmer');
  await page.screenshot({ path: join(screenshots, 'plan-inlet.png'), fullPage: true });
  assert.deepEqual(problems, []);
});

test('the degree wheel and the pipe cones download at 1:1, the cones with the weld allowance typed', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan' });
  const saved = async (button, name) => {
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: button }).click();
    const path = join(scratch, name);
    await (await download).saveAs(path);
    return readFileSync(path, 'utf8');
  };
  const wheel = await saved('Gradscheibe (1:1) als SVG', 'wheel.svg');
  assert.match(wheel, /width="[\d.]+mm"/);
  assert.ok(wheel.includes('Aux exhaust\u2069 öffnet 85,0° n. OT'), 'the events by port, in German');
  // No pipe yet: the page says why, and nothing is downloaded.
  await page.getByRole('button', { name: 'Konen des Auspuffs (1:1) als SVG' }).click();
  assert.match(await page.getByRole('alert').textContent(), /^Der Plan hat keinen Auspuff/);
  for (const [label, value] of [['Krümmer Ø mm', '30'], ['Diffusor-Halbwinkel °', '6'], ['Schweißzugabe mm', '10']]) {
    const field = page.getByLabel(label);
    await field.fill(value);
    await field.press('Enter');
  }
  const cones = await saved('Konen des Auspuffs (1:1) als SVG', 'cones.svg');
  assert.ok(cones.includes('id="cone-diffuser"') && cones.includes('id="allowance-diffuser"'), 'cones with the allowance');
  // The core's drawing, byte for byte: as portcalc-cli pipe draws the same pipe.
  const cliCones = join(scratch, 'cli-cones.svg');
  const run = cli('pipe', '--exhaust-duration', '194', '--rpm', '12000', '--header-diameter', '30',
    '--diffuser-half-angle', '6', '--weld-allowance', '10', '--language', 'de', '--decimal', ',', '--patterns', cliCones);
  assert.equal(run.status, 0, run.err);
  assert.equal(cones, readFileSync(cliCones, 'utf8'));
  assert.deepEqual(problems, []);
});

test('lengths in inches on a phone: the command, every length typed and shown in it, the profile in mm, undone with the key', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { hash: '#plan', width: 360, height: 740, hasTouch: true });
  await openProfile(page, exampleProfile);
  const command = async (name) => {
    // On a phone the commands are folded; a command chosen folds them again.
    if (!(await page.locator('details.toolbar-menu').evaluate((menu) => menu.open))) await page.locator('#plan-menu').click();
    return page.getByRole('toolbar').getByRole('button', { name, exact: true });
  };
  await (await command('Längen in Zoll')).click();
  const { headers, rows } = await table(page);
  assert.ok(headers.includes('Breite in') && headers.includes('Oberkante in'), headers.join(' | '));
  // The exhaust is 38 mm wide: 38 / 25.4 = 1.49606 in, one decimal more than in mm.
  assert.equal(rows[0][headers.indexOf('Breite in')], '1,496');
  assert.equal(rows[0][headers.indexOf('Steuerzeit °')], '194,00');
  const bore = page.getByLabel('Bohrung (in)');
  // At a field's decimals, not the 15 digits of the conversion.
  assert.equal(await bore.inputValue(), '2,126');
  await bore.fill('2,125');
  await bore.press('Enter');
  const saved = () => page.evaluate(() => JSON.parse(JSON.parse(localStorage.getItem('portcalc.plan')).text));
  const profile = await saved();
  assert.equal(profile.length_unit, 'in');
  assert.ok(Math.abs(profile.engine.bore_mm - 53.975) < 1e-9, String(profile.engine.bore_mm));
  assert.equal(await page.getByLabel('Quetschspalt in').count(), 1);
  await page.screenshot({ path: join(screenshots, 'plan-de-phone-inches.png'), fullPage: true });
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), 'wider than the phone');
  // The bore undone from the keyboard; the unit is no step and stays.
  await page.getByRole('grid').locator('tbody td').first().focus();
  await page.keyboard.press('Control+z');
  await page.keyboard.press('Control+z');
  assert.ok((await table(page)).headers.includes('Breite in'));
  assert.equal(await page.getByLabel('Bohrung (in)').inputValue(), '2,126');
  await (await command('Längen in mm')).click();
  assert.equal(await page.getByLabel('Bohrung (mm)').inputValue(), '54');
  assert.ok(await (await command('Längen in Zoll')).isVisible(), 'the command offers inches again');
  assert.deepEqual(problems, []);
});
