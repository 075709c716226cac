# The game's icon: the title screen's logo, its badge framed in a square.
# Run with -DLOGO=<title logo SVG> -DOUT=<icon SVG>.
file(READ "${LOGO}" art)
string(REGEX REPLACE "<svg[^>]*>"
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"330\" height=\"330\" viewBox=\"15 -15 330 330\">"
       art "${art}")
file(WRITE "${OUT}" "${art}")
