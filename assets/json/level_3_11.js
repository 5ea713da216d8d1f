[
  {"time": 5, "timeInterval": 1.5, "monsterId": 21, "monsterType": 1, "monsterLevel": 35, "monsterGrade": 1, "count": 5, "path": ["3_11_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 26, "monsterType": 1, "monsterLevel": 35, "monsterGrade": 1, "count": 5, "path": ["3_11_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 35, "monsterType": 1, "monsterLevel": 35, "monsterGrade": 1, "count": 1, "path": ["3_11_1", "3_11_2", "3_11_3", "3_11_4", "3_11_5"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 13, "monsterType": 1, "monsterLevel": 35, "monsterGrade": 1, "count": 6, "path": ["3_11_a", "3_11_b", "3_11_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 16, "monsterType": 1, "monsterLevel": 35, "monsterGrade": 1, "count": 6, "path": ["3_11_1", "3_11_2", "3_11_3", "3_11_4", "3_11_5"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 10, "monsterType": 1, "monsterLevel": 35, "monsterGrade": 1, "count": 7, "path": ["3_11_1", "3_11_2", "3_11_3", "3_11_4", "3_11_5"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 36, "monsterType": 1, "monsterLevel": 35, "monsterGrade": 1, "count": 1, "path": ["3_11_1", "3_11_2", "3_11_3", "3_11_4", "3_11_5"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 20, "monsterType": 1, "monsterLevel": 35, "monsterGrade": 1, "count": 7, "path": ["3_11_a", "3_11_b", "3_11_c"]},
  {"time": 71, "timeInterval": 1.5, "monsterId": 21, "monsterType": 1, "monsterLevel": 35, "monsterGrade": 1, "count": 8, "path": ["3_11_1", "3_11_2", "3_11_3", "3_11_4", "3_11_5"]},
  {"time": 82, "timeInterval": 1.5, "monsterId": 26, "monsterType": 1, "monsterLevel": 35, "monsterGrade": 1, "count": 8, "path": ["3_11_1", "3_11_2", "3_11_3", "3_11_4", "3_11_5"]}
]
