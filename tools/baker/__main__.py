"""The command line: python3 -m baker CONTENT_FOLDER OUTPUT_FOLDER."""

import argparse
import os
import sys
from pathlib import Path

from .bake import bake


def main():
    parser = argparse.ArgumentParser(prog="baker", description="Bakes the game's content.")
    parser.add_argument("content", type=Path, help="the folder of sources")
    parser.add_argument("output", type=Path, help="gets builtin/, bundled/ and remote/")
    parser.add_argument("--cache", type=Path, default=Path("build/bake-cache"),
                        help="where results are kept, unless QUILLFEN_BAKE_CACHE is set")
    arguments = parser.parse_args()

    cache = Path(os.environ.get("QUILLFEN_BAKE_CACHE") or arguments.cache)
    workers = int(os.environ.get("QUILLFEN_BAKE_JOBS") or os.cpu_count())
    # The work is spread over processes; more threads inside numpy would only compete with them.
    os.environ["OPENBLAS_NUM_THREADS"] = "1"

    errors = bake(arguments.content.resolve(), arguments.output.resolve(), cache.resolve(), workers)
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
