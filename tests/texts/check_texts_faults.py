#!/usr/bin/env python3
"""The text check refuses each kind of fault in a small game of its own, and passes the same game once it is mended."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check-texts"
WHOLE = {"en": "Hi {0}", "fr": "Salut {0}", "es": "Hola {0}", "zh": "你好{0}", "ru": "Привет {0}"}
TABLE = {
    "feat/ok": WHOLE,
    "feat/unsaid": {language: text for language, text in WHOLE.items() if language != "ru"},
    "feat/empty": dict(WHOLE, zh=""),
    "feat/placeholders": dict(WHOLE, fr="Salut {1}"),
    "feat/brace": dict(WHOLE, es="Hola {0} }"),
}
SCREEN = 'Item {\n    LocalizedTextItem { textId: "feat/ok" }\n    LocalizedTextItem { textId: "feat/absent" }\n}\n'
CODE = 'void Show() { Translate(shown ? "feat/ok" : "feat/gone"); }\n'
EXPECTED = {
    "src/feat/texts.json: 'feat/unsaid' lacks ru",
    "src/feat/texts.json: 'feat/empty' lacks zh",
    "src/feat/texts.json: 'feat/placeholders' has other placeholders in fr than in en",
    "src/feat/texts.json: 'feat/brace' has a stray brace in es",
    "src/feat/Screen.qml:3: no table has 'feat/absent'",
    "src/feat/Screen.cpp:1: no table has 'feat/gone'",
    "src/feat/texts.json: 'feat/ok' is also in content/other/texts.json",
}


def check(root):
    result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return result.returncode, {line.replace(f"{root}/", "") for line in result.stderr.splitlines()}


def write(root, table, duplicate):
    feature = root / "src" / "feat"
    feature.mkdir(parents=True, exist_ok=True)
    (feature / "texts.json").write_text(json.dumps(table, ensure_ascii=False), "utf-8")
    (feature / "Screen.qml").write_text(SCREEN, "utf-8")
    (feature / "Screen.cpp").write_text(CODE, "utf-8")
    other = root / "content" / "other"
    other.mkdir(parents=True, exist_ok=True)
    (other / "texts.json").write_text(json.dumps({"feat/ok": WHOLE} if duplicate else {}), "utf-8")


with tempfile.TemporaryDirectory() as folder:
    root = Path(folder)
    write(root, TABLE, duplicate=True)
    code, faults = check(root)
    if code == 0 or faults != EXPECTED:
        sys.exit(f"exit {code}; unexpected: {sorted(faults - EXPECTED)}; missed: {sorted(EXPECTED - faults)}")

    mended = {name: WHOLE for name in ["feat/ok", "feat/absent", "feat/gone"]}
    write(root, mended, duplicate=False)
    code, faults = check(root)
    if code != 0:
        sys.exit(f"a sound game fails: {sorted(faults)}")
