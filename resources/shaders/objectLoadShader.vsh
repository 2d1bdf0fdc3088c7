#version 120
// The object shader with a wobble and a fade driven by intensity.
uniform float intensity;
uniform float scale;
varying float light;

void main()
{
    vec4 v = gl_Vertex;
    v.x += sin(v.z / 5.0 + intensity * 30.0) * scale * intensity;
    v.y += sin(v.z / 3.0 + intensity * 40.0) * scale * intensity;
    gl_Position = gl_ModelViewProjectionMatrix * v;
    gl_FrontColor = gl_Color;
    vec3 n = normalize(gl_NormalMatrix * gl_Normal);
    light = abs(dot(n, normalize(gl_LightSource[0].position.xyz))) + 0.2;
}
