[
  {"time": 2,  "monsterId": 20, "count": 3,  "timeInterval": 2,    "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_c"]},
  {"time": 5,  "monsterId": 9,  "count": 18, "timeInterval": 0.45, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_2"]},
  {"time": 13, "monsterId": 10, "count": 8,  "timeInterval": 0.7,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_1"]},
  {"time": 19, "monsterId": 20, "count": 5,  "timeInterval": 0.95, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_b"]},
  {"time": 31, "monsterId": 21, "count": 4,  "timeInterval": 2,    "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_2"]},
  {"time": 35, "monsterId": 20, "count": 7,  "timeInterval": 0.85, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_c"]},
  {"time": 42, "monsterId": 26, "count": 7,  "timeInterval": 0.7,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_3"]},
  {"time": 47, "monsterId": 10, "count": 9,  "timeInterval": 0.6,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_1"]},
  {"time": 52, "monsterId": 13, "count": 18, "timeInterval": 0.3,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_a"]},
  {"time": 57, "monsterId": 35, "count": 1,  "timeInterval": 0,    "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_2"]},
  {"time": 68, "monsterId": 34, "count": 1,  "timeInterval": 0,    "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_1"]},
  {"time": 70, "monsterId": 16, "count": 13, "timeInterval": 0.75, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_2"]},
  {"time": 73, "monsterId": 20, "count": 11, "timeInterval": 0.65, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_c"]},
  {"time": 79, "monsterId": 9,  "count": 17, "timeInterval": 0.45, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_1"]},
  {"time": 84, "monsterId": 20, "count": 9,  "timeInterval": 0.6,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_b"]},
  {"time": 89, "monsterId": 9,  "count": 12, "timeInterval": 0.45, "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_3"]},
  {"time": 93, "monsterId": 20, "count": 6,  "timeInterval": 0.7,  "monsterLevel": 6, "monsterGrade": 0, "monsterType": 1, "path": ["3_6_a"]}
]
