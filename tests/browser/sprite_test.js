// Each sprite button of the page against the single image of the same state, in Chromium at
// device pixel ratio 1 and 2: the button's pixels on the screen (pointer over it, pressed,
// aria-disabled) must be the image's, every channel within 1.
// Usage: node sprite_test.js SETS_FOLDER (one folder a set, each with index.html, buttons.css,
// the sheets and NAME[-state][@2x].png).
const fs = require('fs');
const path = require('path');
const { chromium } = require('./node_modules/playwright-core');

const sets = process.argv[2];

(async () => {
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
    let failures = 0, compared = 0;
    for (const scale of [1, 2]) {
        const context = await browser.newContext({ deviceScaleFactor: scale, viewport: { width: 600, height: 300 } });
        const page = await context.newPage();
        for (const set of fs.readdirSync(sets).sort()) {
            const folder = path.join(sets, set);
            for (const name of ['home', 'about', 'contact']) {
                for (const state of ['normal', 'hover', 'pressed', 'disabled']) {
                    await page.goto('file://' + path.join(folder, 'index.html'));
                    const link = page.locator(`section.light a.tessaro-sprite.tessaro-sprite--${name}` +
                                              (state === 'disabled' ? '[aria-disabled="true"]' : '[href]'));
                    // Alone on the screen, on whole pixels.
                    await link.evaluate(e => {
                        document.body.style.visibility = 'hidden';
                        document.body.style.background = 'transparent';
                        e.style.visibility = 'visible';
                        e.style.position = 'fixed'; e.style.left = '8px'; e.style.top = '8px';
                    });
                    await page.mouse.move(590, 290);
                    if (state === 'hover' || state === 'pressed') await link.hover();
                    if (state === 'pressed') await page.mouse.down();
                    const shotBytes = await link.screenshot({ omitBackground: true });
                    if (process.env.SPRITE_TEST_SHOTS) fs.writeFileSync(path.join(process.env.SPRITE_TEST_SHOTS, `${set}-${name}-${state}@${scale}x.png`), shotBytes);
                    const shot = shotBytes.toString('base64');
                    if (state === 'pressed') await page.mouse.up();
                    const file = path.join(folder, name + (state === 'normal' ? '' : '-' + state) + (scale === 1 ? '' : '@2x') + '.png');
                    const png = fs.readFileSync(file).toString('base64');
                    const result = await page.evaluate(async ({ shot, png }) => {
                        const load = src => new Promise((ok, fail) => {
                            const i = new Image();
                            i.onload = () => ok(i);
                            i.onerror = () => fail(new Error('cannot load'));
                            i.src = src;
                        });
                        const a = await load('data:image/png;base64,' + png), b = await load('data:image/png;base64,' + shot);
                        const pixels = img => {
                            const c = document.createElement('canvas');
                            c.width = a.naturalWidth; c.height = a.naturalHeight;
                            const g = c.getContext('2d');
                            g.fillStyle = '#808080';
                            g.fillRect(0, 0, c.width, c.height);
                            g.drawImage(img, 0, 0);
                            return g.getImageData(0, 0, c.width, c.height).data;
                        };
                        const p = pixels(a), q = pixels(b);
                        let worst = 0;
                        for (let i = 0; i < p.length; ++i) worst = Math.max(worst, Math.abs(p[i] - q[i]));
                        return { worst, size: [b.naturalWidth, b.naturalHeight], png: [a.naturalWidth, a.naturalHeight] };
                    }, { shot, png });
                    ++compared;
                    const label = `${set} ${name} ${state} @${scale}x`;
                    const problems = [];
                    if (result.size[0] !== result.png[0] || result.size[1] !== result.png[1])
                        problems.push(`size ${result.size} against the image's ${result.png}`);
                    if (result.worst > 1) problems.push(`a channel differs by ${result.worst}`);
                    if (problems.length) {
                        ++failures;
                        console.log(`FAIL ${label}: ${problems.join('; ')}`);
                    } else {
                        console.log(`ok   ${label}: largest difference ${result.worst}`);
                    }
                }
            }
        }
        await context.close();
    }
    await browser.close();
    console.log(`${compared} compared, ${failures} failed`);
    process.exit(failures || compared === 0 ? 1 : 0);
})().catch(e => { console.error(e); process.exit(1); });
