#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the winget manifest that scripts/windows writes for the setup program.

    /usr/bin/python3 tests/windows/winget-manifest.py MANIFEST-DIR SCHEMA-DIR SETUP.EXE

MANIFEST-DIR is build/windows/winget; SCHEMA-DIR holds the manifest schemas
(resources/windows/winget/schemas/1.12.0). Every file is validated against
the schema of its ManifestType with Debian's python3-jsonschema (draft 7) as
YAML reads it (python3-yaml), and the files must make one package as winget
reads it: one identifier and version in the folder
<identifier>/<version>/ with the files named after the identifier; the
version manifest, the installer manifest, the default locale en-US and the
locale zh-CN; the installer the setup program itself (its SHA-256 and file
name), for the current user and for the machine with the setup program's
switches. Prints every problem; the exit status is 1 when there is one.
"""
import hashlib
import json
import os
import sys

import jsonschema
import yaml

MANIFEST_VERSION = "1.12.0"
SCHEMAS = {
    "version": "manifest.version",
    "installer": "manifest.installer",
    "defaultLocale": "manifest.defaultLocale",
    "locale": "manifest.locale",
}
problems = []


def problem(text):
    problems.append(text)
    print("winget manifest: FAIL: " + text, file=sys.stderr)


def expect(condition, text):
    if not condition:
        problem(text)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    root, schema_dir, setup = sys.argv[1:]
    if not os.path.isdir(root) or not os.path.isfile(setup):
        problem(f"no manifest in {root} or no setup program {setup} (scripts/windows makes them)")
        return

    paths = []
    for folder, _, names in os.walk(root):
        paths += [os.path.join(folder, n) for n in names]
    documents = {}
    for path in sorted(paths):
        name = os.path.relpath(path, root)
        if not name.endswith(".yaml"):
            problem(f"{name}: not a manifest file")
            continue
        with open(path, "rb") as f:
            data = f.read()
        expect(not data.startswith(b"\xef\xbb\xbf"), f"{name}: starts with a byte order mark")
        doc = yaml.safe_load(data.decode("utf-8"))
        kind = doc.get("ManifestType") if isinstance(doc, dict) else None
        if kind not in SCHEMAS:
            problem(f"{name}: ManifestType {kind!r}")
            continue
        schema_path = os.path.join(schema_dir, f"{SCHEMAS[kind]}.{MANIFEST_VERSION}.json")
        with open(schema_path, encoding="utf-8") as f:
            schema = json.load(f)
        for error in jsonschema.Draft7Validator(schema).iter_errors(doc):
            where = "/".join(str(p) for p in error.absolute_path) or "(top)"
            problem(f"{name}: {where}: {error.message}")
        expect(doc.get("ManifestVersion") == MANIFEST_VERSION,
               f"{name}: ManifestVersion {doc.get('ManifestVersion')!r}")
        documents[name] = doc
    if problems:
        return

    ids = {d["PackageIdentifier"] for d in documents.values()}
    versions = {d["PackageVersion"] for d in documents.values()}
    expect(len(ids) == 1 and len(versions) == 1,
           f"the files name identifiers {sorted(ids)} and versions {sorted(versions)}")
    if problems:
        return
    package, version = ids.pop(), versions.pop()
    folder = f"{package}/{version}/"
    expected = {
        folder + f"{package}.yaml": "version",
        folder + f"{package}.installer.yaml": "installer",
        folder + f"{package}.locale.en-US.yaml": "defaultLocale",
        folder + f"{package}.locale.zh-CN.yaml": "locale",
    }
    found = {name: doc["ManifestType"] for name, doc in documents.items()}
    expect(found == expected, f"the files are {found}, not {expected}")
    if problems:
        return

    def doc(kind):
        return next(d for n, d in documents.items() if expected[n] == kind)

    expect(doc("version")["DefaultLocale"] == "en-US", "the default locale is not en-US")
    expect(doc("defaultLocale")["PackageLocale"] == "en-US", "the default locale's file is not en-US")
    expect(doc("locale")["PackageLocale"] == "zh-CN", "the other locale is not zh-CN")

    with open(setup, "rb") as f:
        sha256 = hashlib.sha256(f.read()).hexdigest().upper()
    installer = doc("installer")
    expect(installer.get("InstallerType") == "nullsoft",
           f"InstallerType {installer.get('InstallerType')!r}")
    switches = {}
    for entry in installer["Installers"]:
        scope = entry.get("Scope")
        switches[scope] = entry.get("InstallerSwitches", {}).get("Custom")
        expect(entry["Architecture"] == "x64", f"{scope}: architecture {entry['Architecture']}")
        expect(entry["InstallerSha256"].upper() == sha256,
               f"{scope}: SHA-256 {entry['InstallerSha256']}, the setup program's is {sha256}")
        expect(entry["InstallerUrl"].endswith("/" + os.path.basename(setup)),
               f"{scope}: {entry['InstallerUrl']} is not the setup program's address")
    expect(switches == {"user": "/CurrentUser", "machine": "/AllUsers"},
           f"the scopes and their switches are {switches}")


if __name__ == "__main__":
    main()
    if problems:
        sys.exit(1)
    print("winget manifest: valid")
