"""Tests of tools' include check over small source trees. Argument: the folder of the check."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(sys.argv[1]) / "check_room_includes.py"
del sys.argv[1]

# A device room in its order, with a file of each room around it.
GOOD = {
    "platform/files.h": "",
    "device/command_sector.h": "",
    "device/transport.h": '#include "platform/files.h"\n',
    "device/transport.cpp": '#include "device/transport.h"\n#include "device/command_sector.h"\n',
    "device/bus_operations.cpp": '#include "device/transport.h"\n',
    "device/device_link.h": '#include "device/transport.h"\n',
    "device/device_link.cpp": '#include "device/device_link.h"\n#include "device/bus_operations.h"\n',
    "script/natives.cpp": '#include "device/bus_operations.h"\n',
}


def run(changes):
    with tempfile.TemporaryDirectory() as src:
        for name, text in {**GOOD, **changes}.items():
            path = pathlib.Path(src, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(CHECK), src], capture_output=True, text=True)
        return done.returncode, done.stderr


class RoomIncludes(unittest.TestCase):
    def test_a_tree_in_order_passes(self):
        self.assertEqual(run({}), (0, ""))

    def test_includes_against_the_order_fail(self):
        cases = [
            # (file, its text, what the check names)
            ("device/bus_operations.cpp", '#include "device/device_link.h"\n',
             "device/bus_operations includes device/device_link, which is not below it"),
            ("device/transport.cpp", '#include "device/bus_operations.h"\n',
             "device/transport includes device/bus_operations, which is not below it"),
            ("device/transport.h", '#include "script/natives.h"\n', "device includes script, which is not below it"),
            ("device/helpers.cpp", "", "file helpers has no place in room device"),
            ("device/transport.cpp", '#include "device/helpers.h"\n', "device/helpers has no place in room device"),
        ]
        for name, text, said in cases:
            with self.subTest(name=name, text=text):
                code, errors = run({name: text})
                self.assertEqual(code, 1)
                self.assertIn(said, errors)


if __name__ == "__main__":
    unittest.main()
