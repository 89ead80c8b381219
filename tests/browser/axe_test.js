// Every page of every set (index.html and buttons.html) checked by axe-core in Chromium: no
// serious or critical violation. Each page's findings are printed.
// Usage: node axe_test.js PAGES_FOLDER (one folder a set).
const fs = require('fs');
const path = require('path');
const { chromium } = require('./node_modules/playwright-core');

const pages = process.argv[2];
const axe = path.join(__dirname, 'node_modules', 'axe-core', 'axe.min.js');

(async () => {
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
    const page = await browser.newPage();
    let failures = 0, checked = 0;
    for (const set of fs.readdirSync(pages).sort()) {
        for (const file of ['index.html', 'buttons.html']) {
            const where = path.join(pages, set, file);
            if (!fs.existsSync(where)) continue;
            await page.goto('file://' + where);
            await page.addScriptTag({ path: axe });
            const result = await page.evaluate(() => window.axe.run(document));
            const serious = result.violations.filter(v => v.impact === 'serious' || v.impact === 'critical');
            const lesser = result.violations.filter(v => !serious.includes(v));
            ++checked;
            const name = `${set}/${file}`;
            if (serious.length) {
                ++failures;
                for (const v of serious)
                    console.log(`FAIL ${name}: ${v.impact} ${v.id} (${v.help}) at ${v.nodes.map(n => n.target.join(' ')).join('; ')}`);
            } else {
                console.log(`ok   ${name}: ${result.passes.length} rules pass` +
                            (lesser.length ? `; minor: ${lesser.map(v => v.id).join(', ')}` : ''));
            }
        }
    }
    await browser.close();
    console.log(`${checked} pages checked, ${failures} with serious or critical violations`);
    process.exit(failures || checked === 0 ? 1 : 0);
})().catch(e => { console.error(e); process.exit(1); });
