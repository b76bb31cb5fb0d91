#!/usr/bin/python3
"""The page's font subset is the same bytes whichever optional Python modules are installed and
whenever it is made: made once as the build makes it, and once with every module outside the
standard library hidden but fontTools and brotli (which it needs) and another time stamp.
Arguments: make_page_shell.py, the font."""
import os
import subprocess
import sys
import tempfile

MAKE_SUBSET = """
import sys
sys.path.insert(0, sys.argv[1])
import make_page_shell
code_points = sorted({ord(bytes([b]).decode("cp437")) for b in range(32, 256)})
sys.stdout.buffer.write(make_page_shell.font_woff2(sys.argv[2], code_points))
"""

# Loaded first by Python where PYTHONPATH names its folder: refuses every import outside the
# standard library, fontTools, brotli and the script being tested.
HIDE_MODULES = """
import sys
allowed = set(sys.stdlib_module_names) | {"fontTools", "brotli", "_brotli", "make_page_shell"}
class Hider:
    def find_spec(self, name, path=None, target=None):
        if name.split(".")[0] not in allowed:
            raise ImportError("hidden: " + name)
        return None
sys.meta_path.insert(0, Hider())
"""


def subset(script, font, env):
    run = subprocess.run([sys.executable, "-c", MAKE_SUBSET, os.path.dirname(script), font],
                         env=env, capture_output=True, check=False)
    if run.returncode != 0:
        sys.exit("making the subset failed: " + run.stderr.decode(errors="replace"))
    return run.stdout


def main():
    script, font = sys.argv[1:3]
    try:
        import fontTools  # noqa: F401
    except ImportError:
        print("skipped: fontTools is not installed")
        sys.exit(77)
    if not os.path.exists(font):
        print("skipped: no font " + font)
        sys.exit(77)
    plain = dict(os.environ)
    plain.pop("SOURCE_DATE_EPOCH", None)
    with tempfile.TemporaryDirectory() as hide:
        with open(os.path.join(hide, "sitecustomize.py"), "w", encoding="utf-8") as out:
            out.write(HIDE_MODULES)
        bare = dict(plain, PYTHONPATH=hide, SOURCE_DATE_EPOCH="86400")
        first, second = subset(script, font, plain), subset(script, font, bare)
    if first != second:
        sys.exit(f"the subsets differ: {len(first)} bytes as built, {len(second)} bytes with the "
                 "optional modules hidden and another time stamp")
    print(f"the font subset is the same {len(first)} bytes either way")


if __name__ == "__main__":
    main()
