// Interface pictures. Their alpha is multiplied in, so that one picture both darkens and glows.
texture tex0

pass
    blend one invsrcalpha
    color texture
    alpha texture
    address clamp
    filter linear
