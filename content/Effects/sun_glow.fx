// The sun's disc and corona.
texture tex0

pass
    blend one invsrccolor
    address clamp
    filter linear
