#version 120
uniform float intensity;
varying float light;

void main()
{
    gl_FragColor = vec4(gl_Color.rgb * light, 1.0 - intensity);
}
