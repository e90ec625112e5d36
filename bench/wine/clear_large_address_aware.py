#!/usr/bin/env python3
"""Copies a Windows program with its large-address-aware flag cleared: the copy gets the 2 GiB of
address space that a plain 32-bit Windows gives every process, as the measurements of the record
limit need it.

Usage: clear_large_address_aware.py PROGRAM COPY"""
import struct
import sys

LARGE_ADDRESS_AWARE = 0x0020


def main():
    source, copy = sys.argv[1:3]
    image = bytearray(open(source, "rb").read())
    header = struct.unpack_from("<I", image, 0x3C)[0]
    if image[header:header + 4] != b"PE\0\0":
        sys.exit(f"{source}: not a PE image")
    # The COFF header follows the signature; its Characteristics field is at offset 18.
    field = header + 4 + 18
    characteristics = struct.unpack_from("<H", image, field)[0]
    struct.pack_into("<H", image, field, characteristics & ~LARGE_ADDRESS_AWARE)
    open(copy, "wb").write(image)


if __name__ == "__main__":
    main()
