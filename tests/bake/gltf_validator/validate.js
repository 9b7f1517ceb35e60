// Checks every binary glTF file below a folder with the reference validator. A file with an error, or a folder with
// no model at all, fails the run; warnings are listed but pass.
'use strict';
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

function* GlbFiles(folder) {
  for (const entry of fs.readdirSync(folder, {withFileTypes: true})) {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) yield* GlbFiles(full);
    else if (entry.name.endsWith('.glb')) yield full;
  }
}

async function Main(folder) {
  let files = 0;
  let failed = 0;
  for (const file of GlbFiles(folder)) {
    ++files;
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {maxIssues: 20});
    const messages = report.issues.messages;
    const errors = messages.filter((message) => message.severity === 0);
    for (const message of messages.filter((message) => message.severity <= 1)) {
      const kind = message.severity === 0 ? 'error' : 'warning';
      console.log(`${path.relative(folder, file)}: ${kind} ${message.code} at ${message.pointer}: ${message.message}`);
    }
    if (errors.length) ++failed;
  }
  console.log(`${files} files checked, ${failed} with errors`);
  return files > 0 && failed === 0;
}

Main(process.argv[2]).then((ok) => process.exit(ok ? 0 : 1), (error) => {
  console.error(error);
  process.exit(1);
});
