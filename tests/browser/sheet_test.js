// Opens the page an export wrote in the system's Chromium and checks it as a visitor would see
// it: no console error, every image loaded at its 1x size, the hover image shown under the
// pointer and the pressed image while the button is held, the 2x images on a 2x screen.
// With a script, every button's alternative text must be its row's caption and every link
// must lead to its row's name, whatever the names and captions hold.
// Usage: node sheet_test.js FOLDER [SCRIPT]
'use strict';
const path = require('path');
const fs = require('fs');
const os = require('os');
const { chromium } = require('playwright-core');

const folder = path.resolve(process.argv[2]);
// The rows of the script: save name, caption (the first comma divides).
const rows = process.argv[3]
  ? fs.readFileSync(process.argv[3], 'utf8').split('\r\n').filter((l) => l !== '').map((l) => {
      const comma = l.indexOf(',');
      return { name: l.slice(0, comma), caption: l.slice(comma + 1) };
    })
  : null;
const url = 'file://' + path.join(folder, 'index.html');
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };

async function openPage(deviceScaleFactor) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tessaro-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    deviceScaleFactor,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('requestfailed', (r) => errors.push('failed to load ' + r.url()));
  await page.goto(url, { waitUntil: 'load' });
  return { context, page, errors, profile };
}

async function main() {
  const { context, page, errors, profile } = await openPage(1);
  try {
    const images = await page.$$eval('img', (list) => list.map((i) => ({
      src: i.currentSrc, complete: i.complete, w: i.naturalWidth, h: i.naturalHeight,
      width: Number(i.getAttribute('width')), height: Number(i.getAttribute('height')) })));
    check(images.length > 0, 'the page holds no image');
    for (const i of images) {
      check(i.complete && i.w > 0, `${i.src} did not load`);
      check(i.w === i.width && i.h === i.height, `${i.src} is ${i.w}x${i.h}, not its 1x size ${i.width}x${i.height}`);
      check(!/@\dx\./.test(i.src), `${i.src} is not the 1x image on a 1x screen`);
    }

    const link = page.locator('a.tessaro-button').first();
    const shown = (cls) => link.locator('img.' + cls).evaluate((i) => getComputedStyle(i).visibility);
    const onTop = async () => {
      const box = await link.boundingBox();
      return page.evaluate(([x, y]) => {
        const e = document.elementFromPoint(x, y);
        return e && e.tagName === 'IMG' ? [...e.classList].filter((c) => c !== 'base').join(' ') : '';
      }, [box.x + box.width / 2, box.y + box.height / 2]);
    };
    await page.mouse.move(0, 0);
    check(await shown('hover') === 'hidden', 'the hover image shows without the pointer');
    check(await onTop() === 'normal', 'the normal image is not the one seen');
    await link.hover();
    check(await shown('hover') === 'visible', 'hovering does not show the hover image');
    check(await onTop() === 'hover', 'the hover image is not on top while hovering');
    await page.mouse.down();
    check(await shown('pressed') === 'visible', 'pressing does not show the pressed image');
    await page.mouse.up();
    check(await page.locator('[aria-disabled="true"] img.disabled').count() > 0, 'no disabled example');
    check(await page.locator('section.dark a.tessaro-button').count() > 0, 'no dark background');
    if (rows) {
      const links = await page.$$eval('section.light a.tessaro-button[href]', (l) => l.map((a) => ({
        href: decodeURIComponent(a.getAttribute('href')),
        alt: a.querySelector('img.normal').getAttribute('alt') })));
      check(links.length === rows.length, `${links.length} links for ${rows.length} rows`);
      rows.forEach((r, i) => {
        const l = links[i] || {};
        check(l.alt === r.caption.replace(/\s+/g, ' ').trim(), `row ${i + 1}: alt is ${JSON.stringify(l.alt)}, not its caption`);
        check(l.href === '#' + r.name, `row ${i + 1}: the link is ${JSON.stringify(l.href)}, not #${r.name}`);
      });
      check(await page.locator('script').count() === 0, 'a caption became a script element');
    }
    check(errors.length === 0, 'console errors: ' + errors.join('; '));
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }

  const twice = await openPage(2);
  try {
    const sources = await twice.page.$$eval('a.tessaro-button img.normal', (l) => l.map((i) => i.currentSrc));
    for (const s of sources) check(/@2x\.png$/.test(s), `${s} is not the 2x image on a 2x screen`);
    check(twice.errors.length === 0, 'console errors at 2x: ' + twice.errors.join('; '));
  } finally {
    await twice.context.close();
    fs.rmSync(twice.profile, { recursive: true, force: true });
  }

  if (failures.length) {
    console.error(failures.join('\n'));
    process.exit(1);
  }
  console.log('the page works: images, hover, pressed, disabled, 2x');
}

main().catch((e) => { console.error(e); process.exit(1); });
