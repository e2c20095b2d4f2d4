#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (fuzz/corpus/rtf and fuzz/corpus/number).

The seeds are the edge cases of the two parsers plus a few long and deeply nested inputs. Each stays under
64 KB, the length the fuzz runs allow. Run it again after changing a seed; the files are committed.
"""
import pathlib
import shutil

LIMIT = 65536
HERE = pathlib.Path(__file__).resolve().parent


def gbk(text):
    return text.encode("gb18030")


RTF = {
    "plain-gbk": gbk("请输入文字 ok"),
    "unlisted-word": b"C:\\Windows",
    "property-group": b"{\\b Bold} text",
    "par-space": b"a\\par  b",
    "par-at-end": b"a\\par",
    "ends-after-minus": b"a\\par-",
    "negative-parameter": b"\\li-5 x",
    "keyword-case": b"a\\PAR b",
    "raw-cr-lf": b"a\r\nb",
    "backslash-lf-cr": b"a\\\nb\\\rc",
    "escaped-symbols": b"\\{\\}\\\\ x",
    "tab": b"AB\\tab",
    "quotes-dash": b"\\ldblquote ABC\\rdblquote\\emdash\\lquote\\rquote",
    "unicode-fallback": b"\\u20013?",
    "nothing-output": b"\\b",
    "unmatched-brace": b"a}b",
    "hex": b"\\'41",
    "hex-cases": b"\\'4a\\'Bc",
    "bad-hex": b"x\\'4Gy",
    "hex-across-group": b"\\'4{x}1",
    "hex-zero": b"\\'00",
    "hex-at-end": b"\\'4",
    "destination": b"{\\fonttbl x}y",
    "hex-in-skipped": b"{\\fonttbl\\'4G}y",
    "star-group": b"{\\*\\unknown hidden}shown",
    "star-no-braces": b"a\\*\\unknown b{c}d",
    "star-listed": b"{\\*\\b x}",
    "trail-byte-5c": b"\xD5\x5C",
    "backslash-dbcs": b"\\" + gbk("宋"),
    "ends-after-backslash": b"a\\",
    "bin": b"\\bin3 }}}x",
    "bin-skipped": b"{\\pict\\bin3 }}}x}y",
    "bin-last-parameter": b"\\li3\\bin }}x",
    "bin-minus": b"\\bin-2 }}x",
    "bin-zero": b"\\bin0 }x",
    "bin-at-end": b"\\bin5 ab",
    "long-word": b"\\" + b"a" * 40 + b" x",
    "long-parameter": b"\\b" + b"0" * 25 + b"x",
    "ignored-digits": b"\\bin" + b"0" * 19 + b"3 }}}x",
    "saturating-32": b"A\\bin4294967297 B}}C",
    "saturating-64": b"A\\bin9999999999999999999 B}}C",
    "every-destination": b"".join(
        b"{\\" + word + b" x}"
        for word in b"author buptim colortbl comment creatim doccomm fonttbl footer footerf footerl footerr "
        b"footnote ftncn ftnsep ftnsepc header headerf headerl headerr info keywords operator pict printim "
        b"revtim rxe stylesheet subject tc title txe xe".split()
    ) + b"y",
    "every-property": b"".join(
        b"\\" + word + b"1 "
        for word in b"b u i li ri fi cols sbknone sbkcol sbkeven sbkodd sbkpage pgnx pgny pgndec pgnucrm pgnlcrm "
        b"pgnucltr pgnlcltr qc ql qr qj paperw paperh margl margr margt margb pgnstart facingp landscape".split()
    ) + b"z",
    "document": b"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
    b"{\\info{\\title t}{\\author a}}\\pard\\qc\\b Bold\\b0 , {\\i it}\\par "
    b"\\'c4\\'e3\\'ba\\'c3 {\\*\\generator x;}\\emdash\\tab end\\par}",
    # Long and deep ones.
    "deep-nesting": b"{" * 30000 + b"\\fonttbl a" + b"}" * 30000 + b"b}c",
    "deep-unclosed": b"{\\'4" * 4000,
    "long-pattern": b"ab\\par {\\b c}\\'41" * 600,
    "huge-word": b"\\" + b"x" * 10000,
    "huge-parameter": b"\\bin" + b"9" * 10000,
    "long-bin": b"\\bin10200 " + bytes(range(1, 256)) * 40,
    "long-gbk": gbk("请输入文字") * 1000,
}

NUMBER = {
    "item": b"24",
    "empty": b"",
    "letters": b"abc",
    "chinese-one": gbk("一"),
    "space": b" 24",
    "tab": b"\t24",
    "control-spaces": b"\n\r\v\f24",
    "unit": b"24pt",
    "plus": b"+24",
    "fraction": b"12.7",
    "negative": b"-5",
    "negative-fraction": b"-12.7",
    "negative-below-one": b"-0.5",
    "no-integer-part": b".5",
    "below-one": b"0.99",
    "trailing-point": b"5.",
    "lone-point": b".",
    "lone-sign": b"-",
    "two-signs": b"+-5",
    "sign-space": b"- 5",
    "second-point": b"1.5.7",
    "fullwidth-digits": gbk("２４"),
    "ideographic-space": gbk("　２４"),
    "fullwidth-point": gbk("１２．５"),
    "fullwidth-minus": gbk("－５"),
    "fullwidth-exponent": gbk("＋２ｅ１"),
    "mixed-width": gbk("1２.5"),
    "fullwidth-tilde-star": gbk("～★☆1"),
    "lone-lead-byte": b"24\x81",
    "lone-lead-byte-exponent": b"1e-\xA3",
    "ideographic-full-stop": gbk("2。4"),
    "exponent": b"1e3",
    "capital-exponent": b"2.5E1",
    "d-exponent": b"1d2",
    "capital-d-negative": b"2500D-2",
    "exponent-no-digits": b"1e",
    "exponent-sign-no-digits": b"1e+",
    "exponent-letter": b"7ex",
    "hex": b"0x18",
    "group-separator": b"1,500",
    "inf": b"inf",
    "nan": b"nan",
    "rounds-up": b"23.99999999",
    "stays-below": b"23.999999",
    "tie-to-even": b"16777217",
    "double-rounding": b"16777217.000000001",
    "past-tie": b"16777217.00000001",
    "double-tie": b"16777217.00000000186264514923095703125",
    "int32-max": b"2147483647",
    "three-billion": b"3000000000",
    "minus-three-billion": b"-3000000000",
    "two-to-32": b"4294967296",
    "two-to-55": b"36028797018963968",
    "1e20": b"1e20",
    "1e39": b"1e39",
    "minus-1e39": b"-1e39",
    "1e999": b"1e999",
    "float-max": b"3.4028234e38",
    "past-float-max": b"3.4028236e38",
    "underflow": b"1e-50",
    "negative-underflow": b"-1e-50",
    "denormal-min": b"1e-45",
    "small-normal": b"1e-38",
    "negative-zero": b"-0",
    # Long ones.
    "leading-zeros": b"0" * 10000 + b"24",
    "many-digits": b"1" + b"0" * 10000,
    "fraction-zeros": b"0." + b"0" * 10000 + b"24",
    "zeros-made-up": b"0." + b"0" * 10000 + b"24e10002",
    "digits-made-up": b"24" + b"0" * 10000 + b"e-10000",
    "long-exponent": b"1e" + b"9" * 10000,
    "long-negative-exponent": b"1e-" + b"9" * 10000,
    "zero-long-exponent": b"0e" + b"9" * 10000,
    "tie-broken-far": b"16777217.00000000186264514923095703125" + b"0" * 10000 + b"1",
    "long-fullwidth": gbk("１") * 5000,
    "long-spaces": b" " * 10000 + b"7",
}


def write(folder, seeds):
    target = HERE / "corpus" / folder
    shutil.rmtree(target, ignore_errors=True)
    target.mkdir(parents=True)
    for name, data in seeds.items():
        assert len(data) < LIMIT, name
        (target / name).write_bytes(data)


write("rtf", RTF)
write("number", NUMBER)
