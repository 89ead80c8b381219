# The looks beyond the bevel that the browser tests draw, a field at a time and all together,
# each on shapes that show it: "SHAPE BEVEL NAME OPTION..." (no option holds a space). Sourced.
# shellcheck disable=SC2034
looks=(
    "rounded-corners gradient radius --corner-radius 12"
    "rounded-corners flat radius-small --corner-radius 2"
    "rounded-corners flat outline --corner-radius 9 --outline 2 --outline-colour #0f172a"
    "rounded-ends gradient outline --outline 1 --outline-colour #f8fafc"
    "rounded-rect flat outline --outline 3 --outline-colour #f59e0b"
    "rectangle flat outline --outline 2 --outline-colour #0f172a"
    "rectangle-gradient gradient outline --outline 2 --outline-colour #0f172a"
    "rounded-rect flat face-gradient --face-gradient #60a5fa"
    "rounded-corners gradient face-gradient --corner-radius 8 --face-gradient #172554"
    "rectangle flat face-gradient --face-gradient #60a5fa"
    "rounded-corners flat shadow --corner-radius 8 --box-shadow 0,4,8,0,#0f172a80"
    "rounded-ends gradient shadow --box-shadow -3,2,4,2,#000000"
    "rectangle flat shadow --box-shadow 2,3,6,-1,#1e293b99"
    "rounded-corners flat text-blur --text-shadow-blur 3 --text-shadow-colour #000000"
    "rounded-ends flat states --hover-colour #2563eb --pressed-colour #1e40af --disabled-colour #cbd5e1 --hover-text-colour #fefce8 --pressed-text-colour #e0f2fe --disabled-text-colour #475569"
    "rounded-corners flat primary --bevel 1 --corner-radius 8 --outline 1 --outline-colour #1e3a8a --face-gradient #1e40af --box-shadow 0,2,6,0,#0f172a59 --text-shadow-blur 1"
)
