// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator page in a real browser, used as a user uses it, against
// the native command line and the window's expectations.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { cli, closeBox, fillEntries, hostileTable, open, siteInBrowser, withoutIsolates } from './harness.mjs';

const site = siteInBrowser(before, after);

test('the worked example typed with a decimal comma, keyboard only', async () => {
  const { page, problems } = await open(site.browser, site.server.url);
  await page.getByLabel('Hub in mm').focus();
  for (const text of ['54,5', '110', '190', '1,2']) {
    await page.keyboard.type(text);
    await page.keyboard.press('Tab');
  }
  // The focus is on the squish options ("Ja" checked); on to Berechnen.
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'rd1');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  const expected = cli('--decimal', ',', '--stroke', '54,5', '--rod', '110', '--timing', '190', '--squish', '1,2');
  assert.equal(expected.status, 0);
  assert.equal(await page.getByRole('status', { name: 'Ergebnis in mm =' }).textContent(), expected.out);
  assert.deepEqual(problems, []);
});

test('a text that is no number gives the conversion error box, and the result stays', async () => {
  const { page } = await open(site.browser, site.server.url);
  await fillEntries(page, ['54,5', '110', '190', '1,2']);
  await page.getByRole('button', { name: 'Berechnen' }).click();
  const result = page.getByRole('status', { name: 'Ergebnis in mm =' });
  const before = await result.textContent();
  await page.getByLabel('Hub in mm').fill('abc');
  await page.getByRole('button', { name: 'Berechnen' }).click();
  const box = page.getByRole('alertdialog', { name: 'Portcalc' });
  await box.waitFor();
  const expected = cli('--decimal', ',', '--stroke', 'abc', '--rod', '110', '--timing', '190', '--squish', '1,2');
  assert.equal(expected.status, 1);
  assert.equal(withoutIsolates(await box.locator('.box-text').textContent()), expected.err);
  await page.keyboard.press('Enter');
  await box.waitFor({ state: 'detached' });
  assert.equal(await result.textContent(), before);
  // The focus is back where it was.
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'btnBerechnen');
});

test('half of a pasted emoji is refused as text the core cannot read', async () => {
  const { page } = await open(site.browser, site.server.url);
  await page.getByLabel('Hub in mm').fill('54,5\uD83D');
  await page.getByLabel('Pleullänge in mm').fill('110');
  await page.getByLabel('Steuerzeit in °').fill('190');
  await page.getByRole('radio', { name: 'Nein' }).check();
  await page.getByRole('button', { name: 'Berechnen' }).click();
  const box = await closeBox(page);
  assert.equal(box.text, "'\u206854,5\uFFFD\u2069' ist kein gültiger Gleitkommawert.");
});

test('an edge beyond the crank: the math error boxes, then NAN, as the command line reports', async () => {
  const { page } = await open(site.browser, site.server.url);
  await page.getByRole('button', { name: 'Tool' }).click();
  await page.getByRole('menuitem', { name: 'mm -> °' }).click();
  await page.getByLabel('Hub in mm').fill('54,5');
  await page.getByLabel('Pleullänge in mm').fill('110');
  await page.locator('#edtSteuer').fill('400');
  await page.getByRole('radio', { name: 'Nein' }).check();
  await page.getByRole('button', { name: 'Berechnen' }).click();
  const expected = cli('--decimal', ',', '--stroke', '54,5', '--rod', '110', '--edge', '400');
  assert.equal(expected.status, 4);
  for (const report of expected.err.split('\n')) {
    const box = await closeBox(page);
    assert.deepEqual([box.caption, box.text], ['portcalc', report]);
  }
  assert.equal(await page.locator('#lblErgebnis').textContent(), expected.out);
});

test('language and direction from the menus, with the keyboard', async () => {
  const { page } = await open(site.browser, site.server.url);
  await page.getByRole('button', { name: 'Sprache (Language)' }).focus();
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');  // English
  assert.equal(await page.getByRole('button', { name: 'Calculate' }).count(), 1);
  await page.getByRole('button', { name: 'Tool' }).click();
  await page.getByRole('menuitem', { name: 'mm -> °' }).click();
  await page.getByLabel('Stroke in mm').fill('54,5');
  await page.getByLabel('Conrod in mm').fill('110');
  const third = page.locator('#edtSteuer');
  await third.fill('29,4772663696821');
  await page.getByLabel('Squish clearance in mm (optional)').fill('1,2');
  await page.getByRole('button', { name: 'Calculate' }).click();
  const expected = cli('--decimal', ',', '--english', '--stroke', '54,5', '--rod', '110', '--edge', '29,4772663696821',
    '--squish', '1,2');
  assert.equal(expected.status, 0);
  assert.equal(await page.locator('#lblErgebnis').textContent(), expected.out);
  // A missing entry: the warning box, in English.
  await page.getByLabel('Stroke in mm').fill('');
  await page.getByRole('button', { name: 'Calculate' }).click();
  const warning = await closeBox(page);
  const missing = cli('--english', '--stroke', '', '--rod', '110', '--edge', '29');
  assert.equal(missing.status, 3);
  assert.equal(warning.text, missing.err);
  assert.equal(warning.role, 'alertdialog');
  // Back to German: every entry is emptied and "Ja" checked again.
  await page.getByRole('button', { name: 'Sprache (Language)' }).click();
  await page.getByRole('menuitem', { name: 'Deutsch' }).click();
  assert.equal(await page.getByLabel('Hub in mm').inputValue(), '');
  assert.equal(await page.locator('#rd1').isChecked(), true);
});

test('the separator switched on the page: entries, results and help follow it', async () => {
  const { page } = await open(site.browser, site.server.url);
  await page.getByLabel('Dezimaltrennzeichen').selectOption('.');
  await fillEntries(page, ['54.5', '110', '190', '1.2']);
  await page.getByRole('button', { name: 'Berechnen' }).click();
  const expected = cli('--decimal', '.', '--stroke', '54.5', '--rod', '110', '--timing', '190', '--squish', '1.2');
  assert.equal(await page.locator('#lblErgebnis').textContent(), expected.out);
  await page.getByRole('button', { name: 'Hilfe (Help)' }).click();
  await page.getByRole('menuitem', { name: 'Deutsch' }).click();
  const help = await closeBox(page);
  assert.equal(help.caption, 'HILFE');
  assert.match(help.text.split('\n')[1], /nur '\.' verwenden/);
  // The README's example without the squish clearance.
  await page.getByLabel('Hub in mm').fill('54.5');
  await page.getByLabel('Pleullänge in mm').fill('110');
  await page.getByLabel('Steuerzeit in °').fill('190');
  await page.getByRole('radio', { name: 'Nein' }).check();
  await page.getByRole('button', { name: 'Berechnen' }).click();
  const plain = cli('--stroke', '54.5', '--rod', '110', '--timing', '190');
  assert.equal(await page.locator('#lblErgebnis').textContent(), plain.out);
});

test('help boxes, and Ende in a tab starts over', async () => {
  const { page } = await open(site.browser, site.server.url);
  await page.getByRole('button', { name: 'Hilfe (Help)' }).click();
  await page.getByRole('menuitem', { name: 'English' }).click();
  const help = await closeBox(page);
  assert.equal(help.caption, 'HELP');
  assert.equal(help.role, 'dialog');
  assert.match(help.text, /^Important:\n/);
  await page.getByLabel('Hub in mm').fill('54,5');
  await page.getByRole('button', { name: 'Ende' }).click();
  assert.equal(await page.getByLabel('Hub in mm').inputValue(), '');
  assert.notEqual(await page.locator('#calculatorNote').textContent(), '');
});

test('every hostile entry gives what the window gives', async () => {
  const { page } = await open(site.browser, site.server.url);
  const result = page.locator('#lblErgebnis');
  for (const entry of hostileTable()) {
    await page.getByRole('button', { name: 'Neu' }).click();
    await fillEntries(page, [entry.text, '110', '190', '1,2']);
    await page.getByRole('button', { name: 'Berechnen' }).click();
    if (entry.outcome === 'result') {
      assert.equal(await result.textContent(), entry.result, entry.name);
    } else {
      const box = await closeBox(page);
      if (entry.outcome === 'warning') {
        assert.equal(box.caption, 'ACHTUNG', entry.name);
      } else {
        assert.equal(box.caption, 'Portcalc', entry.name);
        assert.equal(box.text, entry.box, entry.name);
      }
      assert.equal(await result.textContent(), '', entry.name);
    }
  }
});

// On a desktop the page sets the window's form where the window puts each
// control: the boxes below are the window's own (its layout test holds the
// same), measured from the form's client area.
test('the controls stand where the window has them', async () => {
  const { page, problems } = await open(site.browser, site.server.url, { width: 1280, height: 800 });
  // As the style computes them: in the form's own pixels, whatever the page's zoom.
  const boxes = await page.evaluate(() => Object.fromEntries(
    ['edtHub', 'edtSquish', 'btnBerechnen', 'btnEnde', 'rg', 'imgLogo'].map((id) => {
      const style = getComputedStyle(document.getElementById(id));
      return [id, [style.left, style.top, style.width, style.height].map((v) => Math.round(parseFloat(v)))];
    })));
  assert.deepEqual(boxes, {
    edtHub: [224, 48, 121, 21],
    edtSquish: [224, 144, 121, 21],
    btnBerechnen: [40, 232, 129, 25],
    btnEnde: [320, 232, 121, 25],
    rg: [352, 104, 105, 65],
    imgLogo: [144, 272, 201, 73],
  });
  // The menus are the window's, in its order.
  assert.deepEqual(await page.locator('#calculator .menu-button').allTextContents(), ['Tool', 'Sprache (Language)', 'Hilfe (Help)']);
  assert.deepEqual(problems, []);
});
